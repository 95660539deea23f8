#pragma once

#include "platform/core/Component.h"

namespace kl {

/// A component whose picture follows the interface language. After every switch the package
/// calls `LocalizeAssetTarget` on each one present in the scene (shown or hidden), after the new
/// tables are loaded and before any component hears `ChangedLanguage`.
class AssetLocalizer : public Component {
public:
    virtual void LocalizeAssetTarget() = 0;
};

}  // namespace kl
