#pragma once

#include <cstdint>
#include <memory>

namespace playtest {

class Thumb;

/// Stands in for a person. It may read the world, but it acts only through thumbs.
class Script {
public:
    virtual ~Script() = default;

    /// Called before each frame, between levels too.
    virtual void Act() = 0;
};

/// Plays as a competent person does.
std::unique_ptr<Script> MakeBuilder(Thumb& thumb);
/// Touches nothing but the won menu.
std::unique_ptr<Script> MakeIdler(Thumb& thumb);
/// Plays the first match by what the screen shows, as someone who has never played does.
std::unique_ptr<Script> MakeNewcomer(Thumb& thumb);
/// Drags, releases and presses at random.
std::unique_ptr<Script> MakeMonkey(Thumb& thumb, std::uint64_t seed);

/// Once the match is won, presses the button that leads to the next level. Says whether the match is won.
bool MoveOnIfWon(Thumb& thumb);

}  // namespace playtest
