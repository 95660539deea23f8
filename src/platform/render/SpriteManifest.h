#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

namespace kl {

/// The sprite table `sprites/manifest.json` of an assets folder:
/// `{"name": {"file": "sprites/x.png", "ppu": 12, "pivot": [0.5, 0.0], "slice": [l, t, r, b]}}`
/// with the file relative to the assets folder, the pivot in fractions from the bottom-left and
/// the optional border (pixels) for sliced panels.
class SpriteManifest {
public:
    struct Entry {
        std::filesystem::path file;  // relative to the assets folder
        float ppu = 100.0f;
        Vec2 pivot{0.5f, 0.5f};
        float border[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // left, bottom, right, top
        /// Multiplied into the picture once when it is loaded ("tint": [r, g, b]): a dimmed
        /// backdrop costs nothing per frame, where a tinted copy costs the software renderer
        /// several milliseconds.
        Color tint{};
        /// Drawn without blending whatever its alpha says ("opaque": true): a backdrop whose
        /// antialiased edge rows are not quite opaque would otherwise be blended all over.
        bool opaque = false;
    };

    SpriteManifest() = default;
    /// Parses JSON text; each bad entry is skipped with a line in `problems`.
    static SpriteManifest Parse(std::string_view json, std::vector<std::string>& problems);
    /// Reads `file`; a missing or unreadable file gives an empty table and a problem line.
    static SpriteManifest Load(const std::filesystem::path& file,
                               std::vector<std::string>& problems);

    const Entry* Find(std::string_view name) const;
    /// The entry `name` draws with: a listed sprite's own, or for a recoloured name
    /// (`TintedName`) its sprite's entry with the colour multiplied into its tint. Nullopt for
    /// a name that is neither.
    std::optional<Entry> Resolve(std::string_view name) const;
    /// "sprite#rrggbb": `sprite` with `tint` multiplied in once, when the picture is loaded,
    /// so it draws untinted. A kit's parts are named so: every match dresses its figures in
    /// new colours at no cost per frame.
    static std::string TintedName(std::string_view sprite, Color tint);
    std::size_t Size() const { return m_Entries.size(); }
    void Add(std::string name, Entry entry) { m_Entries[std::move(name)] = std::move(entry); }

private:
    std::map<std::string, Entry, std::less<>> m_Entries;
};

}  // namespace kl
