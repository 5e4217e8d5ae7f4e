/*
 * Wraps Newcomer in MatchByMatch, which builds each match's player from the same pace and seed.
 */
#include "tools/playtest/newcomer.h"
#include "tools/playtest/script.h"

namespace playtest {

std::unique_ptr<Script> MakeNewcomer(Thumb& thumb, double pace, std::uint64_t seed) {
    return std::make_unique<MatchByMatch<Newcomer, Habits>>(thumb, Habits{.pace = pace, .seed = seed});
}

}  // namespace playtest
