#pragma once

#include <memory>
#include <optional>

#include "host/offscreen.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "tools/playtest/match_cost.h"
#include "tools/playtest/options.h"
#include "tools/playtest/script.h"
#include "tools/playtest/thumb.h"

namespace playtest {

/// The real game, booted headless and played by a script at a fixed frame time.
class Run {
public:
    explicit Run(const Options& options);

    /// Prints a line for each match. Throws `CheckFailure`, which then names the seed and the frame. SIGINT, SIGTERM
    /// and SIGHUP end it at the next frame, its match cut.
    void Play();

private:
    void PlayMatch(int number);
    void AwaitLevel();
    void Step();
    void DrawIfDue(int matchNumber, float matchSeconds);
    bool IsOutOfTime() const;

    const Options& options;
    int logErrors = 0;  ///< Since the last line was printed.
    platform::LogSink log;
    std::optional<host::Offscreen> offscreen;
    platform::Engine engine;
    Thumb thumb;
    std::unique_ptr<Script> script;
    MatchCost cost;
    double nextShot = 0;
};

/// Once the run is gone and its save written, ends the process by the signal that stopped the run, if one did.
void EndBySignalIfStopped();

}  // namespace playtest
