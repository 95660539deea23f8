/*
 * Forwards the name unchanged to SoundGallery, so callers need not include its header.
 */
#include "ui/MenuSound.h"

#include "presentation/SoundGallery.h"

namespace Brivo::Kickline::UI {

void PlayMenuSound(const std::string& name) {
    SoundGallery::PlaySound(name);
}

}  // namespace Brivo::Kickline::UI
