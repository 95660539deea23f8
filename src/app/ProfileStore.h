#pragma once

namespace Brivo::Kickline::App {

struct CommandLine;
struct RunServices;

/// The settings store in `--data-dir`, else in the player's data folder, holding its lock: a
/// second copy of the game on the same profile says so on standard error, plays on and never
/// saves over the first. Needs the run's log.
void AddProfileStore(RunServices& run, const CommandLine& cl);

}  // namespace Brivo::Kickline::App
