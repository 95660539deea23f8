#pragma once

#include <string>
#include <vector>

#include "platform/core/Current.h"

namespace kl {

/// Lists a folder of assets where the file system cannot: inside the APK, SDL's file access
/// opens packed assets but cannot list them. The phone's device publishes one; without one,
/// `AssetFile::List` reads the folder from the file system.
class AssetLister {
public:
    virtual ~AssetLister() = default;
    /// The names of the entries of `dir` (a path relative to the assets), sorted.
    virtual std::vector<std::string> List(const std::string& dir) = 0;

    static inline Current<AssetLister> m_Current;
};

}  // namespace kl
