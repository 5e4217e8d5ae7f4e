#include <optional>

#include "game/arena/scene_level_handler.h"
#include "tools/playtest/newcomer.h"
#include "tools/playtest/script.h"

namespace playtest {

namespace {

class NewcomerScript final : public Script {
public:
    explicit NewcomerScript(Thumb& thumb) : thumb(thumb) {}

    void Act() override {
        if (CurrentLevel() == nullptr || MoveOnIfWon(thumb)) return;
        if (!match || match->IsOver()) match.emplace(*CurrentPlayer(), thumb);
        match->Act();
    }

private:
    Thumb& thumb;
    std::optional<Newcomer> match;
};

}  // namespace

std::unique_ptr<Script> MakeNewcomer(Thumb& thumb) {
    return std::make_unique<NewcomerScript>(thumb);
}

}  // namespace playtest
