#pragma once

namespace Brivo::Kickline::App {

struct CommandLine;
struct RunServices;

/// The device and the advertising service: the phone's own on Android; on the desktop the
/// desktop's, or for a script stand-ins it can steer (platform, network, video answers).
/// Needs the run's log.
void AddPlatformServices(RunServices& run, const CommandLine& cl);

}  // namespace Brivo::Kickline::App
