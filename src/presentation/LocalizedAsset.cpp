#include "presentation/LocalizedAsset.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <typeinfo>

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/localization/Localization.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"

namespace Brivo::Kickline::UI {
namespace {

/// The picture's name: its file name without folder and extension ("sprites/logo.png" and the
/// sprite "logo" are both "logo").
std::string PictureName(const std::string& picture) {
    return std::filesystem::path(picture).stem().string();
}

void Swap(std::string& picture, kl::Localization& languages) {
    if (picture.empty()) return;
    if (const auto found = languages.GetAsset(PictureName(picture))) picture = *found;
}

/// The kind's name as a person reads it ("kl::Text"), whatever the compiler calls it.
std::string KindName(const kl::Component& c) {
    const std::string raw = typeid(c).name();
    std::string out;
    // Itanium mangling: N 2kl 4Text E -> kl::Text; a plain name: 4Text -> Text.
    std::size_t i = raw.size() > 0 && raw[0] == 'N' ? 1 : 0;
    while (i < raw.size() && std::isdigit(static_cast<unsigned char>(raw[i]))) {
        std::size_t length = 0;
        while (i < raw.size() && std::isdigit(static_cast<unsigned char>(raw[i])))
            length = length * 10 + static_cast<std::size_t>(raw[i++] - '0');
        if (!out.empty()) out += "::";
        out += raw.substr(i, length);
        i += length;
    }
    return out.empty() ? raw : out;
}

}  // namespace

void LocalizedAsset::LocalizeAsset() {
    LocalizeAsset(localizeTarget.Get(GetScene()), Ctx());
}

void LocalizedAsset::LocalizeAsset(kl::Component* target, kl::Context& ctx) {
    if (!target) {
        ctx.log().Write("error: LocalizedAsset target is null");
        return;
    }
    kl::Localization& languages = ctx.localization();
    // The exact kind decides: something derived from one of these is not known to hold its
    // picture in the same place.
    const std::type_info& kind = typeid(*target);
    if (kind == typeid(kl::RawImage))
        Swap(static_cast<kl::RawImage*>(target)->texture, languages);
    else if (kind == typeid(kl::Image))
        Swap(static_cast<kl::Image*>(target)->sprite, languages);
    else if (kind == typeid(kl::SpriteRenderer))
        Swap(static_cast<kl::SpriteRenderer*>(target)->sprite, languages);
    else
        ctx.log().Write("error: Could not localize this object type: " + KindName(*target));
}

}  // namespace Brivo::Kickline::UI
