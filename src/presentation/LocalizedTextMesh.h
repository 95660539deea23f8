#pragma once

#include "presentation/LocalizationStrategy.h"

namespace kl {
class TextMesh;
}

namespace Brivo::Kickline::UI {

/// A world-space text mesh; its alignment is the mesh's anchor, and its font size the height
/// of a line in world units.
class LocalizedTextMesh : public LocalizationStrategy {
public:
    explicit LocalizedTextMesh(kl::TextMesh& textMesh) : mTextMesh(textMesh) {}

    void SetText(const std::string& text) override;
    void SetFont(const std::string& font) override;
    void SetFontSize(std::int32_t fontSize) override;
    void SetAlignment(kl::TextAnchor alignment) override;
    kl::TextAnchor GetAlignment() const override;

private:
    kl::TextMesh& mTextMesh;  // on the same object as the LocalizedText that owns this
};

}  // namespace Brivo::Kickline::UI
