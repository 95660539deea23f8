/*
 * Forwards each strategy call straight to the referenced text mesh and keeps no copy, so
 * GetAlignment returns whatever anchor the mesh holds at that moment, even one set elsewhere.
 */
#include "presentation/LocalizedTextMesh.h"

#include "platform/widgets/TextMesh.h"

namespace Brivo::Kickline::UI {

void LocalizedTextMesh::SetText(const std::string& text) {
    mTextMesh.text = text;
}

void LocalizedTextMesh::SetFont(const std::string& font) {
    mTextMesh.font = font;
}

void LocalizedTextMesh::SetFontSize(std::int32_t fontSize) {
    mTextMesh.size = static_cast<float>(fontSize);
}

void LocalizedTextMesh::SetAlignment(kl::TextAnchor alignment) {
    mTextMesh.anchor = alignment;
}

kl::TextAnchor LocalizedTextMesh::GetAlignment() const {
    return mTextMesh.anchor;
}

}  // namespace Brivo::Kickline::UI
