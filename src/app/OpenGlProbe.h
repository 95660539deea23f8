#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Brivo::Kickline::App {

/// The argument that makes the game only print its OpenGL renderer's name and exit.
inline constexpr const char* kProbeOpenGlArgument = "--probe-opengl";

/// Runs this program again with kProbeOpenGlArgument and returns the name it printed: the
/// OpenGL driver (80 MB and 32 threads for Mesa's software rasteriser) is loaded into that
/// short process, never into the game, when the answer is to draw in software. Nullopt when
/// the child could not run or said nothing within two seconds. The child gets `environment`
/// ("NAME=value" each), taken on the caller's thread: the game's own may change meanwhile.
std::optional<std::string> ProbeOpenGlInChild(const std::vector<std::string>& environment);
/// This process's environment now, for ProbeOpenGlInChild.
std::vector<std::string> CurrentEnvironment();

/// The child's side: prints the name (an empty line when the renderer is not OpenGL); exit
/// code 0, or 1 when there is no accelerated renderer.
int RunOpenGlProbe();

}  // namespace Brivo::Kickline::App
