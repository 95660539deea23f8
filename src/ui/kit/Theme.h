#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Vec.h"

namespace Brivo::Kickline::UI {

/// The look every screen shares, defined once in `assets/ui/theme.json`: named colours, text
/// styles (size and colour) and the sprites of the kit's pieces (panel, button, arrows, ...).
struct Theme {
    struct Style {
        float size = 36.0f;
        kl::Color color;
    };
    std::map<std::string, kl::Color> colors;
    std::map<std::string, Style> styles;
    /// Kit piece → sprite name ("panel" → "panel_dark").
    std::map<std::string, std::string> sprites;
    /// Language code → how much larger than the style a label's text is in that language
    /// (`"languageScale": {"FA": 1.2}`): a script whose letters sit small in their line.
    std::map<std::string, float> languageScale;
    /// Sprites that point a way (arrows, back): turned in a mirrored layout (`"turned"`).
    std::set<std::string> turned;

    /// Throws std::runtime_error naming the file and the entry on bad data.
    static Theme Load(const std::filesystem::path& file);
    static Theme FromJson(const nlohmann::json& json, const std::string& file);

    /// A named colour, or a literal [r, g, b, a]; throws naming `what` when unknown.
    kl::Color ColorOf(const nlohmann::json& value, const std::string& what) const;
    const Style& StyleOf(const std::string& name, const std::string& what) const;
    /// The sprite of a kit piece; the name itself when the theme does not map it.
    std::string SpriteOf(const std::string& piece) const;
};

}  // namespace Brivo::Kickline::UI
