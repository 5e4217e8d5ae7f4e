#include "framework/ui/buttons.h"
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
constexpr float kLongestWhim = 4;
constexpr float kLongestBurstWhim = 0.05f;
/// How far away a trigger may be to catch the monkey's eye.
constexpr float kSight = 18;

/// Acts on one whim after another. Aimless drags alone would hardly ever throw a block or buy anything, so it also
/// heads straight for triggers nearby, and apes the builder until the next whim cuts that short.
class Monkey final : public Script {
public:
    Monkey(Thumb& thumb, std::uint64_t seed) : random(seed), thumb(thumb), builder(MakeBuilder(thumb)) {}

    void Act() override {
        // Not by the game's clock, which a pause would stop.
        secondsLeft -= Engine::Get<Clock>().realFrameTime;
        if (secondsLeft <= 0) TakeWhim();
        if (isAping) builder->Act();
        if (const Player* player = CurrentPlayer(); player != nullptr && lure) {
            thumb.Steer(Flat(lure->Position() - player->Position()));
        }
    }

private:
    void TakeWhim() {
        secondsLeft = random.Range(0.0f, OneIn(3) ? kLongestBurstWhim : kLongestWhim);
        lure = nullptr;
        isAping = OneIn(3);
        if (isAping) return otherThumb.Lift();
        if (OneIn(3)) return ChooseLure();

        Thumb& chosen = OneIn(3) ? otherThumb : thumb;
        if (OneIn(4)) return TapSomeButton(chosen);
        if (OneIn(2)) return chosen.Lift();
        if (!chosen.IsDown() || OneIn(3)) chosen.Press(SomePixel());
        if (!OneIn(4)) chosen.Drag(SomePixel());
    }

    void ChooseLure() {
        const Player* player = CurrentPlayer();
        if (player == nullptr) return;
        int seen = 0;
        Collider::ForEachRunning([&](const Collider& collider) {
            const bool isLure = collider.isTrigger && collider.detects.Contains(player->Object().layer) &&
                                glm::distance(collider.Position(), player->Position()) < kSight;
            if (isLure && OneIn(++seen)) lure = collider.Object();
        });
    }

    void TapSomeButton(Thumb& tapper) {
        std::vector<BaseButton*> buttons;
        for (const auto& scene : Scenes().All()) {
            std::ranges::copy(scene->Holder().GetComponentsInChildren<BaseButton>(), std::back_inserter(buttons));
        }
        while (!buttons.empty()) {
            const auto chosen = buttons.begin() + random.Range(0, static_cast<int>(buttons.size()));
            if (tapper.Tap(*chosen)) return;
            buttons.erase(chosen);
        }
    }

    bool OneIn(int count) { return random.Range(0, count) == 0; }
    Vec2 SomePixel() { return Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)} * ScreenSize(); }

    Random random;
    Thumb& thumb;
    Thumb otherThumb{1};
    std::unique_ptr<Script> builder;
    bool isAping = false;
    Ref<SceneObject> lure;
    float secondsLeft = 0;
};

}  // namespace

std::unique_ptr<Script> MakeMonkey(Thumb& thumb, std::uint64_t seed) {
    return std::make_unique<Monkey>(thumb, seed);
}

}  // namespace playtest
