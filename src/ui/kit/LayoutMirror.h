#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/widgets/TextAnchor.h"

namespace kl {
class RectTransform;
class Text;
}  // namespace kl

namespace Brivo::Kickline::UI {

class FocusStop;

/// Lays a screen out for a right-to-left reader: each box the kit registered mirrored about its
/// parent's vertical centre (so the whole screen mirrors about its own), the side alignment of
/// the texts code writes swapped, the pictures that point a way turned, and the arrow pairs'
/// Left and Right keys following their arrows. Mirroring is its own inverse, so a switch back
/// undoes it; what code moved in between moves with it. Applied when the screen is shown and
/// at every language switch. The layout's `"mirror": false` keeps a screen or a box out.
class LayoutMirror : public kl::Component {
public:
    void AddBox(kl::RectTransform& box) { m_Boxes.push_back(&box); }
    void AddText(kl::Text& text) { m_Texts.push_back(&text); }
    void AddTurned(kl::Object& picture) { m_Turned.push_back(&picture); }
    void AddPair(FocusStop& pair) { m_Pairs.push_back(&pair); }

    /// Mirrored now (the current language reads right to left when last applied).
    bool Mirrored() const { return m_Mirrored; }
    /// Mirrors or unmirrors to match `rightToLeft`; nothing when it already does.
    void Apply(bool rightToLeft);

    void OnEnabled() override;
    void ChangedLanguage(kl::LanguageCode selectedLanguageCode) override;

    /// The box mirrored about its parent's vertical centre: anchors, pivot and offset.
    static void MirrorBox(kl::RectTransform& box);
    /// Left ↔ right on the same row; centred anchors stay.
    static kl::TextAnchor SwapSide(kl::TextAnchor anchor);

private:
    bool RightToLeft();

    std::vector<kl::RectTransform*> m_Boxes;
    std::vector<kl::Text*> m_Texts;
    std::vector<kl::Object*> m_Turned;
    std::vector<FocusStop*> m_Pairs;
    bool m_Mirrored = false;
};

}  // namespace Brivo::Kickline::UI
