/*
 * Drives a frame pacer with a clock the test moves by hand, so timings come out exact and nothing
 * really sleeps. The pacer reads `now` and its sleeps add to that same `now`, so the interval each
 * call returns covers both the work and the sleep.
 */
#include "platform/core/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A fake clock whose frames take `work` seconds each; sleeping moves it on.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    // Both callbacks capture `this`, so the FakeTime must stay in place for as long as the pacer
    // is used.
    kl::FramePacer Pacer(double hz) {
        return kl::FramePacer(
            hz, [this] { return now; },
            [this](double s) {
                sleeps.push_back(s);
                now += s;
            });
    }
};

TEST(FramePacer, FastFramesSleepOutTheRestOfEachPeriodEvenly) {
    FakeTime t;
    auto pacer = t.Pacer(60.0);
    // Gives the pacer its starting point. It adds no sleep, so the ten timed frames give exactly
    // ten.
    pacer.NextFrame();
    std::vector<double> dts;
    for (int i = 0; i < 10; ++i) {
        t.now += 0.004;  // 4 ms of work: no vsync holding it back
        dts.push_back(pacer.NextFrame());
    }
    ASSERT_EQ(t.sleeps.size(), 10u) << "the loop sleeps between frames instead of spinning";
    for (double s : t.sleeps)
        EXPECT_NEAR(s, 1.0 / 60.0 - 0.004, 1e-9);
    for (double dt : dts)
        EXPECT_NEAR(dt, 1.0 / 60.0, 1e-9) << "even frame timing";
}

TEST(FramePacer, FramesHeldBackByVsyncOrSlowWorkNeverWait) {
    FakeTime t;
    auto pacer = t.Pacer(60.0);
    pacer.NextFrame();
    for (int i = 0; i < 5; ++i) {
        t.now += 1.0 / 60.0;  // present blocked until the next refresh
        EXPECT_NEAR(pacer.NextFrame(), 1.0 / 60.0, 1e-9);
    }
    t.now += 0.5;  // a stall
    EXPECT_NEAR(pacer.NextFrame(), 0.5, 1e-9);
    // One short frame after the stall may sleep once, which is why the check allows one sleep.
    t.now += 0.001;
    pacer.NextFrame();
    EXPECT_TRUE(t.sleeps.size() <= 1u) << "no rush of short frames to catch up after a stall";
}

TEST(FramePacer, UnknownRefreshRatePacesAtSixty) {
    FakeTime t;
    EXPECT_NEAR(t.Pacer(0.0).Period(), 1.0 / 60.0, 1e-12);
    EXPECT_NEAR(t.Pacer(144.0).Period(), 1.0 / 144.0, 1e-12);
}

}  // namespace
