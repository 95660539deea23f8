#include "ui/MenuSound.h"

namespace Brivo::Kickline::UI {

void PlayMenuSound(const std::string& /*name*/) {}

}  // namespace Brivo::Kickline::UI
