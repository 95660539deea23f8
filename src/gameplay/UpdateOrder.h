#pragma once

namespace Brivo::Kickline::Gameplay {

/// Where the match's components run in the Update pass (kl::Component's `kUpdateOrder`; the
/// characters and everything else run at 0): what a frame reads comes before what acts on it,
/// so a finger that lands on the pad steers the character in that frame's Update and the
/// character moves at the next physics step. Whichever order a scene builder adds them in.
struct UpdateOrder {
    /// A goal replay takes the press that skips it before anything else can act on it.
    static constexpr int kGoalReplay = -40;
    /// The frame's commands are taken next: a recording's frame starts here, and a pause or
    /// resume asked in the last frame takes effect before anything reads the clock.
    static constexpr int kMatchCommands = -30;
    /// The pad's buttons read the pointers.
    static constexpr int kPadButtons = -20;
    /// The characters' ground test, which their steering reads (a jump only from the ground).
    static constexpr int kGroundTest = -10;
};

}  // namespace Brivo::Kickline::Gameplay
