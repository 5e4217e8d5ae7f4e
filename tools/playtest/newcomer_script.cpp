#include "tools/playtest/newcomer.h"
#include "tools/playtest/script.h"

namespace playtest {

std::unique_ptr<Script> MakeNewcomer(Thumb& thumb) {
    return std::make_unique<MatchByMatch<Newcomer>>(thumb);
}

}  // namespace playtest
