#pragma once

/// The motions a `UIAnimation` plays. `SlideOut` and `Shrink` run their timer but move nothing.
enum class AnimationTypes { SlideIn = 0, SlideOut = 1, Grow = 2, Shrink = 3, Spin = 4 };
