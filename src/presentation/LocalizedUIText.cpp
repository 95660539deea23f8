/*
 * Writes each strategy call directly into the referenced widget's fields, with no cached state, so
 * a change made to the widget elsewhere is what the next GetAlignment reports.
 */
#include "presentation/LocalizedUIText.h"

#include "platform/widgets/Text.h"

namespace Brivo::Kickline::UI {

void LocalizedUIText::SetText(const std::string& text) {
    mText.text = text;
}

void LocalizedUIText::SetFont(const std::string& font) {
    mText.font = font;
}

void LocalizedUIText::SetFontSize(std::int32_t fontSize) {
    mText.fontSize = static_cast<float>(fontSize);
}

void LocalizedUIText::SetAlignment(kl::TextAnchor alignment) {
    mText.alignment = alignment;
}

kl::TextAnchor LocalizedUIText::GetAlignment() const {
    return mText.alignment;
}

}  // namespace Brivo::Kickline::UI
