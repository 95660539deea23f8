#pragma once

#include "platform/core/Ref.h"
#include "platform/localization/AssetLocalizer.h"

namespace kl {
class Context;
}

namespace Brivo::Kickline::UI {

/// Swaps the picture of `localizeTarget` for the current language's picture of the same name
/// (`Languages/Assets/<CODE>/<name>.png`): when created, and after every switch. Targets: a raw
/// image (its texture), a UI image or a sprite renderer (their sprite). A swapped picture keeps
/// its name, so later switches find the next language's one again.
class LocalizedAsset : public kl::AssetLocalizer {
public:
    LocalizedAsset() = default;
    explicit LocalizedAsset(const kl::Component* target) : localizeTarget(target) {}

    kl::Ref<kl::Component> localizeTarget;

    void OnCreated() override { LocalizeAsset(); }
    void LocalizeAssetTarget() override { LocalizeAsset(); }
    void LocalizeAsset();
    /// Logs "LocalizedAsset target is null" for no target, and "Could not localize this object
    /// type: " and the kind for a kind without a picture to swap.
    static void LocalizeAsset(kl::Component* target, kl::Context& ctx);
};

}  // namespace Brivo::Kickline::UI
