#include "host/window/render_scale.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

/// Frames at 60 a second, each busy for that share of its sixtieth; returns the share after each group of 30.
std::vector<float> Play(host::RenderScale& scale, const std::vector<std::pair<int, double>>& runs) {
    std::vector<float> shares;
    for (const auto& [groups, busy] : runs) {
        for (int frame = 0; frame < groups * host::RenderScale::kFramesWeighed; ++frame) {
            scale.Note(busy / 60, 60);
            if ((frame + 1) % host::RenderScale::kFramesWeighed == 0) shares.push_back(scale.Share());
        }
    }
    return shares;
}

TEST(RenderScaleTest, TheWorldLosesPixelsOnlyWhileFramesRunLateAndGetsThemBackOnceTheyHaveTimeToSpare) {
    host::RenderScale scale;
    // Frames that fit the rate with a little to spare, or run a little late, change nothing.
    EXPECT_EQ(Play(scale, {{4, 0.85}, {4, 1.02}}), std::vector<float>(8, 1.0f));
    // A third over: about half the pixels; twice over: the least share, and no less.
    host::RenderScale late;
    EXPECT_NEAR(Play(late, {{1, 1.3}}).back(), 0.55f, 0.051f);
    EXPECT_EQ(Play(late, {{3, 2.0}}).back(), host::RenderScale::kLeastShare);
    // Just over the rate, it steps down, and holds once the frames fit.
    host::RenderScale near;
    const std::vector<float> shares = Play(near, {{1, 1.1}, {3, 0.9}, {6, 0.5}});
    EXPECT_LE(shares[0], 0.95f);
    EXPECT_EQ(shares[1], shares[0]);
    EXPECT_EQ(shares[3], shares[0]);
    EXPECT_EQ(shares.back(), 1.0f);
}

TEST(RenderScaleTest, OneLongFrameSuchAsALoadChangesNothing) {
    host::RenderScale scale;
    scale.Note(10.0, 60);
    for (int frame = 1; frame < host::RenderScale::kFramesWeighed; ++frame) scale.Note(0.9 / 60, 60);
    EXPECT_EQ(scale.Share(), 1.0f);
}

}  // namespace
