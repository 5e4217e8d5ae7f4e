#include "content/hud/match_hud.h"

#include "content/hud/parts.h"
#include "framework/core/game_service.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"
#include "game/characters/health.h"
#include "game/hud/feedback_ui.h"
#include "game/hud/health_bars.h"
#include "game/hud/scoreboard_ui.h"
#include "platform/ui/controls.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

using namespace ui;

namespace {

/// Clears the screen for an ending's menu, and brings the match back at a revive.
class EndingBindings final : public Component {
public:
    EndingBindings(Canvas& display, SceneObject& scoreboard) : display(display), scoreboard(scoreboard) {}

private:
    void AtFirstFrame() override {
        auto* game = Velmora::GetService<GameService>();
        const auto hideDisplay = [this] { display.SetEnabled(false); };
        game->OnPlayerDied.Add(this, hideDisplay);
        game->OnGameFinished.Add(this, hideDisplay);
        game->OnPlayerRevive.Add(this, [this] {
            display.SetEnabled(true);
            scoreboard.SetActive(false);
        });
    }

    Canvas& display;
    SceneObject& scoreboard;
};

/// Tells the player from the rivals until it has a room in its own colour.
class PlayerTag final : public Component {
private:
    void EachFrame() override {
        const Player& player = *CurrentPlayer();
        Object().SetPosition(hud::SeenAt(player.PlayerHealth->HealthBarPosition->Position()));
        if (player.HasEnteredRoom()) Object().SetActive(false);
    }
};

void AddPlayerTag(SceneObject& canvas, Color color) {
    SceneObject& tag = AddRect(canvas, "Player Tag", {});
    tag.Add<PlayerTag>();
    AddLabel(AddPlate(tag, {{0, 24}, {124, 62}}, color).Object(), "YOU", Fill({12, 6}, {0, 2}), 36);
}

Joystick& AddJoystick(SceneObject& parent) {
    SceneObject& canvas = AddScreenCanvas(parent, "Joystick", Order::Joystick);
    auto& joystick = canvas.Add<Joystick>();
    joystick.base = AddImage(canvas, "joystick/base", {.size = {340, 340}}).Object();
    joystick.knob = AddImage(*joystick.base, "joystick/knob", {.size = {160, 160}}).Object();
    return joystick;
}

void AddPlayerHealth(SceneObject& canvas) {
    auto& health = AddRect(canvas, "Player Health").Add<PlayerHealthUI>();
    health.fillImage = &AddBar(health.Object(), {.size = {150, 32}}, palette::kGreen);
    health.healthPanel = health.fillImage->Object().Parent();
    health.bgImage = health.healthPanel->GetComponent<Image>();
}

void AddTakenRoomNotice(SceneObject& canvas) {
    Image& plate = AddPlate(canvas, {{0, -260}, {700, 120}}, palette::kRed);
    auto& notice = plate.Object().Add<FeedbackUI>();
    notice.panel = &plate;
    notice.text = &AddLabel(plate.Object(), "THIS ROOM IS TAKEN!", Fill({36, 16}, {0, 5}), 56);
}

}  // namespace

Joystick& AddMatchHud(const MatchHudSetup& setup) {
    SceneObject& root = setup.level.Object().AddChild("Match HUD");
    SceneObject& canvas = AddScreenCanvas(root, "Display", Order::Hud);
    AddPlayerTag(canvas, setup.characterColors.front());
    AddPlayerHealth(canvas);
    hud::AddStatusRows(canvas, setup);
    hud::AddTutorial(canvas);
    hud::AddPointer(canvas);
    AddTakenRoomNotice(canvas);
    root.Add<EndingBindings>(*canvas.GetComponent<Canvas>(), *hud::AddScoreboard(root, setup).panel);
    return AddJoystick(root);
}

}  // namespace content
