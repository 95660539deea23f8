/*
 * Turns the theme's JSON into lookup tables and answers queries on them by name. Load reads and
 * parses the file, then hands the tree to FromJson, which fills the tables section by section.
 * Errors are thrown as std::runtime_error carrying the file or the caller's `what`, so a bad entry
 * can be traced to its place.
 */
#include "ui/kit/Theme.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/AssetFile.h"

namespace Brivo::Kickline::UI {
namespace {

kl::Color ParseColor(const nlohmann::json& v, const std::string& what) {
    if (!v.is_array() || v.size() != 4)
        throw std::runtime_error(what + ": a colour is [r, g, b, a] with values 0 to 1");
    kl::Color c;
    c.r = v[0].get<float>();
    c.g = v[1].get<float>();
    c.b = v[2].get<float>();
    c.a = v[3].get<float>();
    return c;
}

}  // namespace

Theme Theme::Load(const std::filesystem::path& file) {
    const auto text = kl::AssetFile::Read(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    return FromJson(json, file.string());
}

Theme Theme::FromJson(const nlohmann::json& json, const std::string& file) {
    Theme t;
    try {
        // Colours must be read before styles, because a style's colour may be a name that ColorOf
        // looks up in the table filled here. `colors`, `styles` and `sprites` are required: at()
        // throws when one is absent.
        for (const auto& [name, value] : json.at("colors").items())
            t.colors[name] = ParseColor(value, file + ": colors." + name);
        for (const auto& [name, value] : json.at("styles").items()) {
            Style s;
            s.size = value.at("size").get<float>();
            s.color = t.ColorOf(value.at("color"), file + ": styles." + name);
            t.styles[name] = s;
        }
        for (const auto& [name, value] : json.at("sprites").items())
            t.sprites[name] = value.get<std::string>();
        if (json.contains("languageScale"))
            for (const auto& [code, scale] : json.at("languageScale").items())
                t.languageScale[code] = scale.get<float>();
        // Iterating a bare JSON string would yield the string itself as one entry, so the shape is
        // checked before the loop.
        if (json.contains("turned") && !json.at("turned").is_array())
            throw std::runtime_error(file + ": 'turned' is a list of sprites");
        if (json.contains("turned"))
            for (const auto& sprite : json.at("turned"))
                t.turned.insert(sprite.get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        // Only the JSON library's exceptions are caught here; the std::runtime_error thrown by
        // ParseColor and ColorOf passes through with its more exact place.
        throw std::runtime_error(file + ": " + e.what());
    }
    return t;
}

// A string is a name in the colour table, anything else must be a literal of four numbers: "ink"
// is looked up, [1, 0, 0, 1] is parsed.
kl::Color Theme::ColorOf(const nlohmann::json& value, const std::string& what) const {
    if (value.is_string()) {
        const auto it = colors.find(value.get<std::string>());
        if (it == colors.end())
            throw std::runtime_error(what + ": no colour '" + value.get<std::string>() +
                                     "' in the theme");
        return it->second;
    }
    return ParseColor(value, what);
}

// The reference points into this theme's table, so it must not outlive the theme.
const Theme::Style& Theme::StyleOf(const std::string& name, const std::string& what) const {
    const auto it = styles.find(name);
    if (it == styles.end()) throw std::runtime_error(what + ": no text style '" + name + "'");
    return it->second;
}

// A name without an entry comes back unchanged, so a caller may pass a sprite's own name as well
// as a piece's.
std::string Theme::SpriteOf(const std::string& piece) const {
    const auto it = sprites.find(piece);
    return it == sprites.end() ? piece : it->second;
}

}  // namespace Brivo::Kickline::UI
