#pragma once

#include <string>

namespace kl {

/// A sound asset, named as its file in the sounds folder is, without the extension.
struct AudioClip {
    std::string name;
    bool operator==(const AudioClip&) const = default;
};

}  // namespace kl
