/*
 * Flips a built screen between its left-to-right and right-to-left forms. Being enabled and a
 * language switch both read the direction from the localized texts and pass it to Apply, which
 * changes the registered pieces only when that direction differs from the one last applied.
 */
#include "ui/kit/LayoutMirror.h"

#include <utility>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "presentation/LocalizedText.h"
#include "ui/kit/FocusStop.h"

namespace Brivo::Kickline::UI {

// Anchors 0 to 0.25 with pivot 0 and offset 40 become anchors 0.75 to 1 with pivot 1 and offset
// -40.
void LayoutMirror::MirrorBox(kl::RectTransform& box) {
    const float min = box.anchorMin.x;
    box.anchorMin.x = 1.0f - box.anchorMax.x;
    box.anchorMax.x = 1.0f - min;
    box.pivot.x = 1.0f - box.pivot.x;
    box.anchoredPosition.x = -box.anchoredPosition.x;
}

kl::TextAnchor LayoutMirror::SwapSide(kl::TextAnchor anchor) {
    using A = kl::TextAnchor;
    switch (anchor) {
        case A::UpperLeft:
            return A::UpperRight;
        case A::UpperRight:
            return A::UpperLeft;
        case A::MiddleLeft:
            return A::MiddleRight;
        case A::MiddleRight:
            return A::MiddleLeft;
        case A::LowerLeft:
            return A::LowerRight;
        case A::LowerRight:
            return A::LowerLeft;
        default:
            return anchor;
    }
}

void LayoutMirror::Apply(bool rightToLeft) {
    // Each step below is a toggle, so applying the same direction twice would undo the mirroring.
    // A piece registered after a flip stays as it is until the direction next changes.
    if (rightToLeft == m_Mirrored) return;
    m_Mirrored = rightToLeft;
    for (kl::RectTransform* box : m_Boxes)
        MirrorBox(*box);
    for (kl::Text* text : m_Texts)
        text->alignment = SwapSide(text->alignment);
    // A picture whose box is also in m_Boxes has its pivot flipped twice, 0 to 1 and back to 0;
    // the negative scale then draws it on the other side of that pivot.
    for (kl::Object* picture : m_Turned) {
        kl::Vec3 scale = picture->LocalScale();
        scale.x = -scale.x;
        picture->SetLocalScale(scale);
        // A scale turns the picture about its pivot; the pivot taken from the other side keeps
        // the box where it was.
        if (auto* box = picture->GetComponent<kl::RectTransform>())
            box->pivot.x = 1.0f - box->pivot.x;
    }
    for (FocusStop* pair : m_Pairs)
        pair->mirrored = m_Mirrored;
}

bool LayoutMirror::RightToLeft() {
    // Any text other than exactly "RTL" counts as left to right.
    return Ctx().localization().GetText(LocalizedText::LANGUAGE_ALLIGNMENT) == "RTL";
}

void LayoutMirror::OnEnabled() {
    Apply(RightToLeft());
}

void LayoutMirror::ChangedLanguage(kl::LanguageCode /*selectedLanguageCode*/) {
    Apply(RightToLeft());
}

}  // namespace Brivo::Kickline::UI
