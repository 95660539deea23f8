/*
 * Turns the catalogue's JSON into a Content, stopping at the first mistake with a CatalogError
 * that names the file, the entry and the field. ParseCatalog walks the root and hands the list
 * elements to a parse function for their kind, which is built on small typed readers. Teams are
 * read before daily matches, whose team numbers are checked against the team count. Templates are
 * held by name until ResolveTemplates, a separate later step, looks them up in a library; it
 * gathers its problems in a list instead of throwing.
 */
#include "catalog/CatalogLoader.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

#include "catalog/CatalogFile.h"
#include "platform/core/Template.h"

namespace Brivo::Kickline::Catalog {
namespace {

using nlohmann::json;

// Decides what an absent key means: an error or null from Find. A key that is present with the
// wrong type is refused either way, and a JSON null counts as present.
enum class Need { Required, Optional };

/// One JSON object of the file and how messages name it.
struct Entry {
    // This and `object` are references, so the file name and the JSON must outlive the entry.
    // Entries are locals of the parse functions and are not kept in the Content.
    const std::string& source;
    std::string label;  // "m_Teams[3] (Iran)"; empty for the root
    const json& object;
};

// Builds "source: label: what", leaving out the label and its colon for the root. It does not
// return, so the readers can go on below a failed test without an else.
[[noreturn]] void Fail(const std::string& source, const std::string& label,
                       const std::string& what) {
    throw CatalogError(source + ": " + (label.empty() ? "" : label + ": ") + what);
}

[[noreturn]] void Fail(const Entry& e, const std::string& what) {
    Fail(e.source, e.label, what);
}

std::string Indexed(std::string_view array, std::size_t index) {
    return std::string(array) + "[" + std::to_string(index) + "]";
}

/// "m_Teams[3] (Iran)" when the object has a non-empty string under `nameKey`.
std::string Label(std::string base, const json& object, const char* nameKey) {
    // The type is tested here because the label is made before MakeEntry has checked the value. A
    // non-object, or one without a usable name, keeps the plain base such as `m_Teams[3]`.
    if (object.is_object()) {
        auto it = object.find(nameKey);
        if (it != object.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
            base += " (" + it->get<std::string>() + ")";
    }
    return base;
}

// Checks the type once, so the readers can look up keys freely. The label is moved after the
// check, since the message needs it.
Entry MakeEntry(const std::string& source, std::string label, const json& object) {
    if (!object.is_object()) Fail(source, label, "must be a JSON object");
    return Entry{source, std::move(label), object};
}

/// Rejects keys that are neither fields of the entry nor allowed extras, so a misspelt optional
/// field is reported instead of silently taking its default.
void CheckKnownKeys(const Entry& e, std::initializer_list<std::string_view> known) {
    // The parse functions call this before reading fields, so a misspelt required field is
    // reported as unknown and not as missing. A field added to a reader must be added to its
    // `known` list too, or files that use it are refused.
    for (const auto& [key, value] : e.object.items()) {
        bool found = false;
        for (auto k : known)
            found = found || key == k;
        if (found) continue;
        // Names in other languages moved out to each language's own file.
        for (const char* moved : {"FarsiName", "FarsiSource", "m_Title", "m_TitleSource"})
            if (key == moved)
                Fail(e, "\"" + key +
                            "\" belongs in the language's names file (Languages/FA/catalog.json)");
        Fail(e, "unknown field \"" + key + "\"");
    }
}

// Null comes back just for an absent optional key. A required one throws instead, so callers that
// pass Required may dereference the result.
const json* Find(const Entry& e, const char* key, Need need) {
    auto it = e.object.find(key);
    if (it == e.object.end()) {
        if (need == Need::Required) Fail(e, std::string("missing required field ") + key);
        return nullptr;
    }
    return &*it;
}

// An absent optional key leaves `out` alone, so the default set in the struct stands; the readers
// for numbers, flags and lists work the same way. An empty string is accepted.
void ReadString(const Entry& e, const char* key, std::string& out, Need need) {
    const json* v = Find(e, key, need);
    if (!v) return;
    if (!v->is_string()) Fail(e, std::string(key) + " must be a string");
    out = v->get<std::string>();
}

void ReadInt(const Entry& e, const char* key, std::int32_t& out, Need need) {
    const json* v = Find(e, key, need);
    if (!v) return;
    // The parser stores `3.0` as a floating-point number, so it is refused even though its value
    // is whole.
    if (!v->is_number_integer()) Fail(e, std::string(key) + " must be an integer");
    bool inRange = false;
    // Non-negative integers arrive as unsigned 64-bit values. They are compared as such, because a
    // huge one read as signed could turn negative and seem to fit. 2147483647 passes and
    // 2147483648 does not.
    if (v->is_number_unsigned()) {
        inRange = v->get<std::uint64_t>() <=
                  static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    } else {
        const auto i = v->get<std::int64_t>();
        inRange = i >= std::numeric_limits<std::int32_t>::min() &&
                  i <= std::numeric_limits<std::int32_t>::max();
    }
    if (!inRange) Fail(e, std::string(key) + " does not fit a 32-bit integer");
    out = static_cast<std::int32_t>(v->get<std::int64_t>());
}

void ReadBool(const Entry& e, const char* key, bool& out, Need need) {
    const json* v = Find(e, key, need);
    if (!v) return;
    if (!v->is_boolean()) Fail(e, std::string(key) + " must be true or false");
    out = v->get<bool>();
}

void ReadFloat(const Entry& e, const char* key, float& out, Need need) {
    const json* v = Find(e, key, need);
    if (!v) return;
    if (!v->is_number()) Fail(e, std::string(key) + " must be a number");
    const auto d = v->get<double>();
    // Tested before the cast, which is undefined for a double beyond float's range: 1e39 is
    // refused here. Written as a negation so that a NaN would fail too.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        Fail(e, std::string(key) + " does not fit a 32-bit float");
    out = static_cast<float>(d);
}

// Unlike the other readers this assigns `out` in every case where it returns, so an absent
// optional key gives an empty name. The null pointer is filled in later by ResolveTemplates.
void ReadTemplate(const Entry& e, const char* key, kl::TemplateRef& out, Need need) {
    std::string name;
    ReadString(e, key, name, need);
    // Find has ruled out an absent key; this rules out one that is present but empty.
    if (need == Need::Required && name.empty()) Fail(e, std::string(key) + " must name a template");
    out = kl::TemplateRef{std::move(name), nullptr};
}

/// The array under `key`, or null when an optional one is absent.
const json* ReadArray(const Entry& e, const char* key, Need need) {
    const json* v = Find(e, key, need);
    if (v && !v->is_array()) Fail(e, std::string(key) + " must be an array");
    return v;
}

void ReadStrings(const Entry& e, const char* key, std::vector<std::string>& out, Need need) {
    const json* array = ReadArray(e, key, need);
    if (!array) return;
    // Cleared once the key is known to hold an array, so the file's list replaces a default
    // instead of adding to it. An empty array therefore gives an empty list.
    out.clear();
    for (std::size_t i = 0; i < array->size(); ++i) {
        if (!(*array)[i].is_string()) Fail(e, Indexed(key, i) + " must be a string");
        out.push_back((*array)[i].get<std::string>());
    }
}

// Maps 0 to 255 onto 0 to 1: `FF` gives 1 and `80` gives 128/255, about 0.502. from_chars takes no
// sign for an unsigned value and the end test refuses leftovers, so `-1` and `1G` both fail.
bool ParseHexChannel(std::string_view text, float& out) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}

/// "#RRGGBB" or "#RRGGBBAA".
bool ParseColor(const json& v, kl::Color& out) {
    if (!v.is_string()) return false;
    const auto& s = v.get_ref<const std::string&>();
    // Seven characters are the '#' and three pairs of digits, nine add a pair for alpha. The
    // length is tested first, which also keeps the index and the cuts below in range.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    const std::string_view hex(s);
    // Filled in a local, so `out` is untouched when a later channel is bad. With six digits the
    // alpha stays as a new Color has it.
    kl::Color c;
    if (!ParseHexChannel(hex.substr(1, 2), c.r) || !ParseHexChannel(hex.substr(3, 2), c.g) ||
        !ParseHexChannel(hex.substr(5, 2), c.b))
        return false;
    if (s.size() == 9 && !ParseHexChannel(hex.substr(7, 2), c.a)) return false;
    out = c;
    return true;
}

void ReadColors(const Entry& e, const char* key, std::vector<kl::Color>& out, Need need) {
    const json* array = ReadArray(e, key, need);
    if (!array) return;
    out.clear();
    for (std::size_t i = 0; i < array->size(); ++i) {
        kl::Color c;
        if (!ParseColor((*array)[i], c))
            Fail(e, Indexed(key, i) + " must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        out.push_back(c);
    }
}

// The match is exact, so `club` is refused, and a value that is not a string gets the same
// message. An absent key keeps the team's default.
void ReadTeamType(const Entry& e, const char* key, TeamTypes& out) {
    const json* v = Find(e, key, Need::Optional);
    if (!v) return;
    if (v->is_string() && v->get_ref<const std::string&>() == "Country")
        out = TeamTypes::Country;
    else if (v->is_string() && v->get_ref<const std::string&>() == "Club")
        out = TeamTypes::Club;
    else
        Fail(e, std::string(key) + " must be \"Country\" or \"Club\"");
}

Player ParsePlayer(const std::string& source, std::string label, const json& object) {
    const Entry e = MakeEntry(source, std::move(label), object);
    CheckKnownKeys(e, {"PlayerName", "Number", "PlayerImage", "m_BodyPrefab", "DeffaultPower"});
    Player p;
    ReadString(e, "PlayerName", p.PlayerName, Need::Optional);
    ReadInt(e, "Number", p.Number, Need::Optional);
    ReadString(e, "PlayerImage", p.PlayerImage, Need::Optional);
    ReadTemplate(e, "m_BodyPrefab", p.m_BodyPrefab, Need::Required);
    // The key has to be spelt as it is here and in the list above; correcting one place alone
    // would make the field unreadable.
    ReadFloat(e, "DeffaultPower", p.DeffaultPower, Need::Optional);
    return p;
}

Team ParseTeam(const std::string& source, std::size_t index, const json& object) {
    const Entry e = MakeEntry(source, Label(Indexed("m_Teams", index), object, "Name"), object);
    CheckKnownKeys(e, {"Name", "GroupNum", "LaLiga", "PremierLeague", "Players", "KitIcons",
                       "KitColor", "KitShorts", "KitSocks", "FlagImage", "TeamType"});
    Team t;
    ReadString(e, "Name", t.Name, Need::Required);
    ReadInt(e, "GroupNum", t.GroupNum, Need::Optional);
    ReadBool(e, "LaLiga", t.LaLiga, Need::Optional);
    ReadBool(e, "PremierLeague", t.PremierLeague, Need::Optional);
    const json& players = *ReadArray(e, "Players", Need::Required);
    if (players.empty()) Fail(e, "Players needs at least 1 player");
    // The team's label goes in front of the player's, so a message reads `m_Teams[3]
    // (Iran).Players[2]: ...`.
    for (std::size_t i = 0; i < players.size(); ++i)
        t.Players.push_back(ParsePlayer(source, e.label + "." + Indexed("Players", i), players[i]));
    ReadStrings(e, "KitIcons", t.KitIcons, Need::Optional);
    // Read before shorts and socks, whose lists are measured against its size.
    ReadColors(e, "KitColor", t.KitColor, Need::Required);
    if (t.KitColor.size() < kMinKitColors)
        Fail(e, "KitColor needs at least " + std::to_string(kMinKitColors) + " colours");
    // A kit's shorts and socks, given for every kit or for none.
    const auto readParts = [&](const char* key, std::vector<kl::Color>& colours) {
        // An absent or empty list passes and means no colours are given. With three kits, a list
        // of three passes and a list of two is refused.
        ReadColors(e, key, colours, Need::Optional);
        if (!colours.empty() && colours.size() != t.KitColor.size())
            Fail(e, std::string(key) + " needs one colour per kit of KitColor (" +
                        std::to_string(t.KitColor.size()) + "), has " +
                        std::to_string(colours.size()));
    };
    readParts("KitShorts", t.KitShorts);
    readParts("KitSocks", t.KitSocks);
    ReadString(e, "FlagImage", t.FlagImage, Need::Required);
    ReadTeamType(e, "TeamType", t.TeamType);
    return t;
}

// A ball without `m_EnglishTitle` keeps the struct's default title, while its messages name it by
// index alone.
Ball ParseBall(const std::string& source, std::size_t index, const json& object) {
    const Entry e =
        MakeEntry(source, Label(Indexed("m_Balls", index), object, "m_EnglishTitle"), object);
    CheckKnownKeys(e, {"m_EnglishTitle", "m_Prefab", "m_Icon"});
    Ball b;
    ReadString(e, "m_EnglishTitle", b.m_EnglishTitle, Need::Optional);
    ReadTemplate(e, "m_Prefab", b.m_Prefab, Need::Required);
    ReadString(e, "m_Icon", b.m_Icon, Need::Required);
    return b;
}

Field ParseField(const std::string& source, std::size_t index, const json& object) {
    const Entry e = MakeEntry(source, Label(Indexed("m_Fields", index), object, "Name"), object);
    CheckKnownKeys(e, {"Name", "Icon", "BigImage", "SceneName"});
    Field f;
    ReadString(e, "Name", f.Name, Need::Optional);
    ReadString(e, "Icon", f.Icon, Need::Required);
    ReadString(e, "BigImage", f.BigImage, Need::Optional);
    ReadString(e, "SceneName", f.SceneName, Need::Optional);
    return f;
}

// `teamCount` is the size of the finished team list, so ParseCatalog must have read the teams by
// now.
DailyMatch ParseDailyMatch(const std::string& source, std::size_t index, const json& object,
                           std::size_t teamCount) {
    const Entry e = MakeEntry(
        source, Label(Indexed("m_DailyMatches", index), object, "m_EnglishTitle"), object);
    CheckKnownKeys(e, {"m_EnglishTitle", "m_Team1", "m_Team2", "m_Reward"});
    DailyMatch d;
    ReadString(e, "m_EnglishTitle", d.m_EnglishTitle, Need::Optional);
    ReadInt(e, "m_Team1", d.m_Team1, Need::Required);
    ReadInt(e, "m_Team2", d.m_Team2, Need::Required);
    ReadInt(e, "m_Reward", d.m_Reward, Need::Optional);
    // The negative test comes first, so the cast to an unsigned type cannot turn -1 into a huge
    // index. With 8 teams, 0 to 7 pass and 8 is refused.
    for (const auto& [key, id] : {std::pair{"m_Team1", d.m_Team1}, std::pair{"m_Team2", d.m_Team2}})
        if (id < 0 || static_cast<std::size_t>(id) >= teamCount)
            Fail(e, std::string(key) + " = " + std::to_string(id) + " is not a team index (0 to " +
                        std::to_string(teamCount - 1) + ")");
    return d;
}

// Reads a required list and keeps the file's order, so an element's place in the result is its
// index in the file; daily matches refer to teams by that index. `parse` gets the index along with
// the element so that its messages can name the entry, and `what` is just the plural noun for the
// message about too few.
template <class T, class ParseFn>
std::vector<T> ParseList(const Entry& root, const char* key, std::size_t minimum, const char* what,
                         ParseFn parse) {
    const json& array = *ReadArray(root, key, Need::Required);
    if (array.size() < minimum)
        Fail(root, std::string(key) + " needs at least " + std::to_string(minimum) + " " + what +
                       " (has " + std::to_string(array.size()) + ")");
    std::vector<T> out;
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i)
        out.push_back(parse(i, array[i]));
    return out;
}

/// The effect template fields of the root, by key.
std::vector<std::pair<const char*, kl::TemplateRef*>> EffectRefs(Content& c) {
    // The pointers lead into `c`, so it must stay in place while the list is used. Reading and
    // resolving both walk this list, which keeps the two in step. A new effect needs a row here
    // and its key in ParseCatalog's list of known fields.
    return {{"BallKickParticle", &c.BallKickParticle},
            {"BallGoalParticle", &c.BallGoalParticle},
            {"BallPoleParticle", &c.BallPoleParticle},
            {"PlayerIndPrefab", &c.PlayerIndPrefab},
            {"PlayerTargetIndPrefab", &c.PlayerTargetIndPrefab},
            {"PlayerIndArrowPrefab", &c.PlayerIndArrowPrefab},
            {"DustParticlePrefab1", &c.DustParticlePrefab1},
            {"SlideDustParticlePrefab1", &c.SlideDustParticlePrefab1},
            {"SprintParticle", &c.SprintParticle},
            {"m_AIControllerPrefab", &c.m_AIControllerPrefab}};
}

}  // namespace

Content ParseCatalog(const json& root, const std::string& source) {
    const Entry e = MakeEntry(source, "", root);
    CheckKnownKeys(
        e, {"m_Balls", "m_Fields", "m_DailyMatches", "m_MenuList", "m_Teams", "BallKickParticle",
            "BallGoalParticle", "BallPoleParticle", "PlayerIndPrefab", "PlayerTargetIndPrefab",
            "PlayerIndArrowPrefab", "DustParticlePrefab1", "SlideDustParticlePrefab1",
            "SprintParticle", "m_AIControllerPrefab"});
    Content c;
    c.m_Teams =
        ParseList<Team>(e, "m_Teams", kMinTeams, "teams",
                        [&](std::size_t i, const json& v) { return ParseTeam(source, i, v); });
    c.m_Balls =
        ParseList<Ball>(e, "m_Balls", kMinBalls, "balls",
                        [&](std::size_t i, const json& v) { return ParseBall(source, i, v); });
    c.m_Fields =
        ParseList<Field>(e, "m_Fields", kMinFields, "fields",
                         [&](std::size_t i, const json& v) { return ParseField(source, i, v); });
    const std::size_t teamCount = c.m_Teams.size();
    c.m_DailyMatches = ParseList<DailyMatch>(
        e, "m_DailyMatches", kMinDailyMatches, "daily matches",
        [&](std::size_t i, const json& v) { return ParseDailyMatch(source, i, v, teamCount); });
    // Read as plain names first, because the string reader cannot fill template references. An
    // empty name is let through and is no problem later either.
    std::vector<std::string> menu;
    ReadStrings(e, "m_MenuList", menu, Need::Optional);
    for (auto& name : menu)
        c.m_MenuList.push_back(kl::TemplateRef{std::move(name), nullptr});
    // An absent effect ends up with an empty name, which ResolveTemplates accepts as no effect.
    for (const auto& [key, ref] : EffectRefs(c))
        ReadTemplate(e, key, *ref, Need::Optional);
    return c;
}

Content LoadCatalog(const std::filesystem::path& file) {
    // The JSON and the path text are temporaries that live until ParseCatalog returns. That is
    // long enough, because the Content holds copies of the strings.
    return ParseCatalog(ReadCatalogFile(file), file.string());
}

// The messages name the entry but not the file, so a caller that wants the path has to add it. An
// empty result means the required templates were all found and the optional ones were found or
// left unnamed.
std::vector<std::string> ResolveTemplates(Content& content, const kl::TemplateLibrary& library) {
    std::vector<std::string> problems;
    auto resolve = [&](kl::TemplateRef& ref, const std::string& where, bool required) {
        // Set afresh on each call, so resolving again with another library replaces the earlier
        // pointers, with null where a name is no longer found.
        ref.resolved = ref.name.empty() ? nullptr : library.Find(ref.name);
        if (ref.resolved) return;
        // An unknown name is a problem even for an optional template, since it is probably
        // misspelt; an empty one matters just where a template is required.
        if (!ref.name.empty())
            problems.push_back(where + " \"" + ref.name + "\" is not a known template");
        else if (required)
            problems.push_back(where + " names no template");
    };
    for (std::size_t t = 0; t < content.m_Teams.size(); ++t) {
        auto& team = content.m_Teams[t];
        // Rebuilt from the parsed team in the same form as the parser's labels, so both steps name
        // an entry alike.
        const std::string teamLabel =
            Indexed("m_Teams", t) + (team.Name.empty() ? "" : " (" + team.Name + ")");
        for (std::size_t p = 0; p < team.Players.size(); ++p)
            resolve(team.Players[p].m_BodyPrefab,
                    teamLabel + "." + Indexed("Players", p) + ": m_BodyPrefab", true);
    }
    for (std::size_t b = 0; b < content.m_Balls.size(); ++b) {
        auto& ball = content.m_Balls[b];
        resolve(ball.m_Prefab,
                Indexed("m_Balls", b) +
                    (ball.m_EnglishTitle.empty() ? "" : " (" + ball.m_EnglishTitle + ")") +
                    ": m_Prefab",
                true);
    }
    // The colon is part of the place given here, so a message reads `m_MenuList[2]: "Name" is not
    // a known template`.
    for (std::size_t m = 0; m < content.m_MenuList.size(); ++m)
        resolve(content.m_MenuList[m], Indexed("m_MenuList", m) + ":", false);
    for (const auto& [key, ref] : EffectRefs(content))
        resolve(*ref, std::string(key) + ":", false);
    return problems;
}

}  // namespace Brivo::Kickline::Catalog
