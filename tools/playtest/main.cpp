/*
 * Plays the run that the command line describes; a std::runtime_error from it, CheckFailure
 * included, becomes a message on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "tools/playtest/run.h"

int main(int argc, char** argv) {
    const playtest::Options options = playtest::ParseOptions(argc, argv);
    try {
        playtest::Run(options).Play();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
    playtest::EndBySignalIfStopped();
}
