#pragma once

#include "presentation/LocalizationStrategy.h"

namespace kl {
class Text;
}

namespace Brivo::Kickline::UI {

/// A screen-space text widget; its alignment is the widget's alignment.
class LocalizedUIText : public LocalizationStrategy {
public:
    explicit LocalizedUIText(kl::Text& text) : mText(text) {}

    void SetText(const std::string& text) override;
    void SetFont(const std::string& font) override;
    void SetFontSize(std::int32_t fontSize) override;
    void SetAlignment(kl::TextAnchor alignment) override;
    kl::TextAnchor GetAlignment() const override;

private:
    kl::Text& mText;  // on the same object as the LocalizedText that owns this
};

}  // namespace Brivo::Kickline::UI
