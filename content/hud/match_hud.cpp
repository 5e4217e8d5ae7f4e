#include "content/hud/match_hud.h"

#include <algorithm>
#include <vector>

#include "content/hud/parts.h"
#include "framework/core/game_service.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"
#include "game/characters/health.h"
#include "game/hud/feedback_ui.h"
#include "game/hud/health_bars.h"
#include "game/hud/scoreboard_ui.h"
#include "platform/physics/collider.h"
#include "platform/time/routine.h"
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

/// Moves the player's health bar from over its head to under its feet, or beside it, where it would hide what the
/// player looks for in its room.
class HealthBarLayout final : public Component {
public:
    static constexpr Vec2 kSize{150, 32};

    explicit HealthBarLayout(SceneObject& bar) : bar(bar) {}

private:
    static constexpr float kGap = 10;

    void WhenEnabled() override { StartRoutine(FollowPlayer()); }

    /// Once the player and the camera have moved in a frame.
    Routine FollowPlayer() {
        for (;;) {
            co_await EndOfFrame();
            Place();
        }
    }

    void Place() {
        const Player* player = CurrentPlayer();
        if (!bar.IsActive() || player == nullptr) return;
        const std::vector<hud::UIBox> kept = hud::KeptInView();
        if (kept.empty()) return;
        const hud::UIBox body = hud::SeenRound(player->GetComponent<Collider>()->WorldVolume());
        const Vec2 half = kSize / 2.0f;
        const Vec2 middle = (body.low + body.high) / 2.0f;
        const Vec2 overHead(hud::SeenAt(player->PlayerHealth->HealthBarPosition->Position()));
        std::vector<Vec2> places{
            overHead,
            {middle.x, body.low.y - kGap - half.y},
            {body.low.x - kGap - half.x, middle.y},
            {body.high.x + kGap + half.x, middle.y},
        };
        // Where the player stands on what it looks for, such as the half circle, the bar goes just past that.
        for (const hud::UIBox& each : kept) {
            places.emplace_back(overHead.x, each.high.y + kGap + half.y);
            places.emplace_back(overHead.x, each.low.y - kGap - half.y);
        }
        std::stable_sort(places.begin() + 1, places.end(), [&overHead](Vec2 one, Vec2 other) {
            return glm::distance(one, overHead) < glm::distance(other, overHead);
        });
        for (const Vec2& place : places) {
            // What it keeps off may be drawn a little larger than its solid.
            const hud::UIBox box{place - half - kGap, place + half + kGap};
            if (std::ranges::none_of(kept, [&box](const hud::UIBox& each) { return box.Touches(each); })) {
                bar.SetPosition({place, 0});
                return;
            }
        }
    }

    SceneObject& bar;
};

void AddPlayerHealth(SceneObject& canvas) {
    auto& health = AddRect(canvas, "Player Health").Add<PlayerHealthUI>();
    health.fillImage = &AddBar(health.Object(), {.size = HealthBarLayout::kSize}, palette::kGreen);
    health.healthPanel = health.fillImage->Object().Parent();
    health.bgImage = health.healthPanel->GetComponent<Image>();
    health.Object().Add<HealthBarLayout>(*health.healthPanel);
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
