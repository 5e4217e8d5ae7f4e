/*
 * Ends the program for a lost display inside a gtest exit test, whose child process must leave
 * with code 1 and the reason on standard error.
 */
#include "host/window/display_link.h"

#include <cstdio>
#include <iostream>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

TEST(DisplayLinkTest, TheEndAfterALostDisplayKeepsWhatWasWrittenAndSaysWhy) {
    const TempFolder folder;
    const std::string out = folder.Path() / "out";
    // Written to a file, both are held back until they are flushed.
    EXPECT_EXIT(
        {
            if (std::freopen(out.c_str(), "w", stdout) == nullptr) std::abort();
            std::printf("a line on the standard output\n");
            std::cout << "and one from the stream";
            host::EndForLostDisplay();
        },
        testing::ExitedWithCode(1), ": the display ended its connection to the window\n$");
    // Read after the child has exited, so text left in either buffer would be missing here.
    EXPECT_EQ(folder.Read("out"), "a line on the standard output\nand one from the stream");
}

}  // namespace
