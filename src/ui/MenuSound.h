#pragma once

#include <string>

namespace Brivo::Kickline::UI {

/// Plays a named effect of the scene's sound gallery ("Click", "Click1"); nothing when the scene
/// has no gallery.
void PlayMenuSound(const std::string& name);

}  // namespace Brivo::Kickline::UI
