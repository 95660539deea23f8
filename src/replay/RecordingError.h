#pragma once

#include <stdexcept>

namespace Brivo::Kickline::Replay {

/// A recording that cannot be played: not one, damaged, cut short, or from other match rules.
/// The message names the file.
class RecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Brivo::Kickline::Replay
