#include <array>

#include "framework/ui/buttons.h"
#include "game/arena/room.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"
#include "tools/playtest/script.h"
#include "tools/playtest/thumb.h"

using namespace platform;
using namespace VelmoraGames;

namespace playtest {

namespace {

// Seconds for which a whim lasts. Some come in bursts, a frame or two apart.
constexpr float kLongestWhim = 2.5f;
constexpr float kLongestBurstWhim = 0.05f;
/// How far away a trigger may be to catch the monkey's eye.
constexpr float kSight = 18;

/// Acts on one whim after another. Aimless drags alone would hardly ever end on a block or a pad, so many of its
/// drags head straight for some trigger nearby, or for the door.
class Monkey final : public Script {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    void Act() override {
        // Not by the game's clock, which a pause would stop.
        secondsLeft -= Engine::Get<Clock>().realFrameTime;
        if (secondsLeft <= 0) TakeWhim();
        const Player* player = CurrentPlayer();
        if (lure && player != nullptr) thumbs.front().Steer(Flat(lure->Position() - player->Position()));
    }

private:
    void TakeWhim() {
        secondsLeft = random.Range(0.0f, OneIn(3) ? kLongestBurstWhim : kLongestWhim);
        lure = nullptr;
        Thumb& thumb = thumbs[OneIn(4) ? 1 : 0];
        if (OneIn(2)) return ChooseLure();
        if (OneIn(4)) return TapSomeButton(thumb);
        if (OneIn(2)) return thumb.Lift();
        if (!thumb.IsDown() || OneIn(3)) thumb.Press(SomePixel());
        if (!OneIn(4)) thumb.Drag(SomePixel());
    }

    void ChooseLure() {
        const Player* player = CurrentPlayer();
        if (player == nullptr) return;
        thumbs.back().Lift();
        if (player->CharactersRoom && OneIn(4)) {
            lure = player->CharactersRoom->DoorPosition;
            return;
        }
        int seen = 0;
        Collider::ForEachRunning([&](const Collider& collider) {
            const bool isLure = collider.isTrigger && collider.detects.Contains(player->Object().layer) &&
                                glm::distance(collider.Position(), player->Position()) < kSight;
            if (isLure && OneIn(++seen)) lure = collider.Object();
        });
    }

    void TapSomeButton(Thumb& thumb) {
        std::vector<BaseButton*> buttons;
        for (const auto& scene : Scenes().All()) {
            std::ranges::copy(scene->Holder().GetComponentsInChildren<BaseButton>(), std::back_inserter(buttons));
        }
        while (!buttons.empty()) {
            const auto chosen = buttons.begin() + random.Range(0, static_cast<int>(buttons.size()));
            if (thumb.Tap(*chosen)) return;
            buttons.erase(chosen);
        }
    }

    bool OneIn(int count) { return random.Range(0, count) == 0; }
    Vec2 SomePixel() { return Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)} * ScreenSize(); }

    Random random;
    std::array<Thumb, 2> thumbs{Thumb(0), Thumb(1)};
    Ref<SceneObject> lure;
    float secondsLeft = 0;
};

}  // namespace

std::unique_ptr<Script> MakeMonkey(std::uint64_t seed) {
    return std::make_unique<Monkey>(seed);
}

}  // namespace playtest
