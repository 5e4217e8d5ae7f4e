/*
 * Leaves the player idle within a level: the script's one act is to tap the won menu's price
 * button. MoveOnIfWon returns false, and touches nothing, until the game is finished.
 */
#include "framework/core/game_service.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "game/arena/scene_level_handler.h"
#include "tools/playtest/script.h"
#include "tools/playtest/thumb.h"

using namespace VelmoraGames;

namespace playtest {

namespace {

class Idler final : public Script {
public:
    explicit Idler(Thumb& thumb) : thumb(thumb) {}

    void Act() override {
        if (CurrentLevel() != nullptr) MoveOnIfWon(thumb);
    }

private:
    Thumb& thumb;
};

}  // namespace

bool MoveOnIfWon(Thumb& thumb) {
    if (!Velmora::GetService<GameService>()->IsGameFinished) return false;
    // A touch that is still held ends before the tap begins.
    thumb.Lift();
    thumb.Tap(Velmora::GetService<MenuService>()->Get<GameWonMenu>()->priceButton);
    return true;
}

std::unique_ptr<Script> MakeIdler(Thumb& thumb) {
    return std::make_unique<Idler>(thumb);
}

}  // namespace playtest
