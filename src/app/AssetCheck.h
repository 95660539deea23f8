#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Brivo::Kickline::App {

/// Validates the shipped data: the catalogue and its templates, the sprite manifest and every
/// picture it names, the sprites the catalogue refers to, the fonts, every file of the sound
/// folder and every sound the code plays, the language list and what it names
/// (LanguageCheck.h), the store links, the advertising settings and (when given) a settings
/// file. Returns one message per problem, each naming its file.
std::vector<std::string> CheckAssets(const std::filesystem::path& assetsDir,
                                     const std::filesystem::path& settingsFile = {});

}  // namespace Brivo::Kickline::App
