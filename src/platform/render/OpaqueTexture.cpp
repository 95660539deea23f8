#include "platform/render/OpaqueTexture.h"

namespace kl {
namespace {
// Only its address is used, as the user-data tag of opaque textures.
constexpr char kOpaqueTag = 'o';
}  // namespace

void MarkOpaque(SDL_Texture* texture) {
    SDL_SetTextureUserData(texture, const_cast<char*>(&kOpaqueTag));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

bool IsMarkedOpaque(SDL_Texture* texture) {
    return SDL_GetTextureUserData(texture) == &kOpaqueTag;
}

}  // namespace kl
