#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/TextAnchor.h"

namespace Brivo::Kickline::UI {

/// How a `LocalizedText` reaches the one text widget of its object: one implementation per
/// kind of text widget.
class LocalizationStrategy {
public:
    virtual ~LocalizationStrategy() = default;
    virtual void SetText(const std::string& text) = 0;
    /// `font`: a font file under the assets folder.
    virtual void SetFont(const std::string& font) = 0;
    virtual void SetFontSize(std::int32_t fontSize) = 0;
    virtual void SetAlignment(kl::TextAnchor alignment) = 0;
    virtual kl::TextAnchor GetAlignment() const = 0;
};

}  // namespace Brivo::Kickline::UI
