#include "platform/render/OpaqueTexture.h"

namespace kl {
namespace {
// Only their addresses are used, as the user-data tags of opaque and solid white textures.
constexpr char kOpaqueTag = 'o';
constexpr char kWhiteTag = 'w';
}  // namespace

void MarkOpaque(SDL_Texture* texture) {
    SDL_SetTextureUserData(texture, const_cast<char*>(&kOpaqueTag));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

bool IsMarkedOpaque(SDL_Texture* texture) {
    const void* tag = SDL_GetTextureUserData(texture);
    return tag == &kOpaqueTag || tag == &kWhiteTag;
}

void MarkSolidWhite(SDL_Texture* texture) {
    MarkOpaque(texture);
    SDL_SetTextureUserData(texture, const_cast<char*>(&kWhiteTag));
}

bool IsSolidWhite(SDL_Texture* texture) {
    return SDL_GetTextureUserData(texture) == &kWhiteTag;
}

}  // namespace kl
