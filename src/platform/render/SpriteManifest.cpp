/*
 * Reads the sprite table from JSON and answers lookups by name, including names that carry a
 * colour. Load reads the file and hands its text to Parse, which runs ReadEntry on each member and
 * keeps the good ones in m_Entries. A bad entry costs one line in the caller's problem list and
 * leaves the others in place. Resolve builds on Find: it splits a name made by TintedName back
 * into sprite and colour, and returns its result by value because that combination is not stored
 * in the table.
 */
#include "platform/render/SpriteManifest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/AssetFile.h"

namespace kl {
namespace {

using Json = nlohmann::json;

// Fills `e` from one manifest object; on false, `why` holds the phrase Parse puts after the
// sprite's name. The comma in `return why = ..., false` assigns the text and then yields false.
// `e` may be half filled by then, so the caller has to discard it. Absent optional keys leave the
// Entry defaults.
bool ReadEntry(const Json& j, SpriteManifest::Entry& e, std::string& why) {
    if (!j.is_object()) return why = "is not an object", false;
    const auto file = j.find("file");
    if (file == j.end() || !file->is_string() || file->get<std::string>().empty())
        return why = "has no \"file\"", false;
    e.file = file->get<std::string>();
    if (const auto ppu = j.find("ppu"); ppu != j.end()) {
        if (!ppu->is_number() || ppu->get<float>() <= 0.0f)
            return why = "has a \"ppu\" that is not a positive number", false;
        e.ppu = ppu->get<float>();
    }
    if (const auto pivot = j.find("pivot"); pivot != j.end()) {
        if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() ||
            !(*pivot)[1].is_number())
            return why = "has a \"pivot\" that is not [x, y]", false;
        e.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    }
    if (const auto tint = j.find("tint"); tint != j.end()) {
        if (!tint->is_array() || tint->size() != 3)
            return why = "has a \"tint\" that is not [r, g, b]", false;
        float rgb[3] = {1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!(*tint)[i].is_number() || (*tint)[i].get<float>() < 0.0f ||
                (*tint)[i].get<float>() > 1.0f)
                return why = "has a \"tint\" outside 0 to 1", false;
            rgb[i] = (*tint)[i].get<float>();
        }
        e.tint = {rgb[0], rgb[1], rgb[2], 1.0f};
    }
    if (const auto opaque = j.find("opaque"); opaque != j.end()) {
        if (!opaque->is_boolean())
            return why = "has an \"opaque\" that is not true or false", false;
        e.opaque = opaque->get<bool>();
    }
    // "slice" is [left, top, right, bottom] in pixels, as the art tools write it; the engine
    // keeps borders as left, bottom, right, top.
    if (const auto slice = j.find("slice"); slice != j.end()) {
        if (!slice->is_array() || slice->size() != 4)
            return why = "has a \"slice\" that is not [left, top, right, bottom]", false;
        // Top is second in the file but last in `border`, so a slice of [4, 6, 5, 7] is stored as
        // {4, 7, 5, 6}.
        constexpr std::array<std::size_t, 4> kBorderIndex{0, 3, 2, 1};
        for (std::size_t i = 0; i < 4; ++i) {
            if (!(*slice)[i].is_number() || (*slice)[i].get<float>() < 0.0f)
                return why = "has a negative or non-numeric \"slice\"", false;
            e.border[kBorderIndex[i]] = (*slice)[i].get<float>();
        }
    }
    return true;
}

}  // namespace

SpriteManifest SpriteManifest::Parse(std::string_view json, std::vector<std::string>& problems) {
    SpriteManifest m;
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("sprite manifest is not a JSON object");
        return m;
    }
    for (const auto& [name, value] : root.items()) {
        Entry e;
        std::string why;
        if (ReadEntry(value, e, why))
            m.m_Entries[name] = std::move(e);
        else
            problems.push_back("sprite \"" + name + "\" " + why);
    }
    return m;
}

SpriteManifest SpriteManifest::Load(const std::filesystem::path& file,
                                    std::vector<std::string>& problems) {
    const auto text = AssetFile::Read(file);
    if (!text) {
        problems.push_back("cannot read sprite manifest " + file.string());
        return {};
    }
    // Collected apart, so that each line gets the file's path in front before it joins the
    // caller's list.
    std::vector<std::string> local;
    SpriteManifest m = Parse(*text, local);
    for (auto& p : local)
        problems.push_back(file.string() + ": " + p);
    return m;
}

const SpriteManifest::Entry* SpriteManifest::Find(std::string_view name) const {
    const auto it = m_Entries.find(name);
    return it == m_Entries.end() ? nullptr : &it->second;
}

std::optional<SpriteManifest::Entry> SpriteManifest::Resolve(std::string_view name) const {
    if (const Entry* e = Find(name)) return *e;
    // The last '#' counts, and exactly six characters must follow it, seven with the '#' itself. A
    // listed name that happens to contain '#' has already been returned above.
    const std::size_t hash = name.rfind('#');
    if (hash == std::string_view::npos || name.size() - hash != 7) return std::nullopt;
    const Entry* base = Find(name.substr(0, hash));
    if (!base) return std::nullopt;
    float rgb[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const char* from = name.data() + hash + 1 + 2 * i;
        unsigned byte = 0;
        const auto [end, error] = std::from_chars(from, from + 2, byte, 16);
        // For "4g" from_chars stops after one digit, so `end` falls short and the name is refused.
        // "torso#c8102e" gives the bytes 200, 16 and 46, factors of about 0.78, 0.06 and 0.18.
        if (error != std::errc{} || end != from + 2) return std::nullopt;
        rgb[i] = static_cast<float>(byte) / 255.0f;
    }
    // Works on a copy: the listed sprite keeps its own tint for its plain name and for other
    // colours.
    Entry e = *base;
    e.tint = {e.tint.r * rgb[0], e.tint.g * rgb[1], e.tint.b * rgb[2], e.tint.a};
    return e;
}

std::string SpriteManifest::TintedName(std::string_view sprite, Color tint) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name(sprite);
    name += '#';
    for (const float c : {tint.r, tint.g, tint.b}) {
        // 0.5 becomes 127.5, rounds to 128 and is written "80". Clamping keeps the value within
        // two digits. Alpha is not written, so tints that differ in alpha alone share a name.
        const auto byte = static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
        name += kHex[byte >> 4];
        name += kHex[byte & 15];
    }
    return name;
}

}  // namespace kl
