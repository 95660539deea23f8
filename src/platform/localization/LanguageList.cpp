/*
 * Reads the app's languages from a JSON asset and checks them strictly. Load reads the file and
 * hands it to Parse, which builds one entry after another and then makes sure the default is among
 * them. A failed check throws LanguageListError through Fail, with the source named first, so the
 * caller gets a complete list or none. Find and After search the finished list in the file's
 * order.
 */
#include "platform/localization/LanguageList.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/JsonAsset.h"

namespace kl {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw LanguageListError(source + ": " + what);
}

// `where` is put before the key to say which part is meant, as in "languages[2]: code must be a
// non-empty text".
std::string Text(const json& object, const char* key, const std::string& where,
                 const std::string& source) {
    const auto it = object.find(key);
    // The order matters: get_ref throws the JSON library's own error on a value that is not a
    // string.
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        Fail(source, where + std::string(key) + " must be a non-empty text");
    return it->get<std::string>();
}

LanguageCode Code(const std::string& name, const std::string& where, const std::string& source) {
    const auto code = LanguageFromName(name);
    if (!code) Fail(source, where + "\"" + name + "\" is no two-letter language code (\"EN\")");
    return *code;
}

// Catches misspelt optional fields, which would otherwise go unnoticed: "digit" would just leave
// the digits at their default. Callers check beforehand that the value is an object.
void CheckKnownKeys(const json& object, std::initializer_list<std::string_view> known,
                    const std::string& where, const std::string& source) {
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            Fail(source, where + "unknown field \"" + key + "\"");
}

LanguageEntry ParseEntry(const json& object, const std::string& where, const std::string& source) {
    if (!object.is_object()) Fail(source, where + "must be an object");
    CheckKnownKeys(object, {"code", "name", "font", "direction", "flag", "digits"}, where, source);
    LanguageEntry entry;
    entry.code = Code(Text(object, "code", where, source), where, source);
    // From here on messages name the language too, as in "languages[2]: FA: ".
    const std::string named = where + std::string(LanguageName(entry.code)) + ": ";
    entry.name = Text(object, "name", named, source);
    entry.font = Text(object, "font", named, source);
    entry.flag = Text(object, "flag", named, source);
    const std::string direction = Text(object, "direction", named, source);
    if (direction == "ltr")
        entry.direction = TextDirection::LeftToRight;
    else if (direction == "rtl")
        entry.direction = TextDirection::RightToLeft;
    else
        Fail(source, named + "direction must be \"ltr\" or \"rtl\", not \"" + direction + "\"");
    // The one optional field. When absent the entry keeps its default digits; when present it must
    // be non-empty and pass ShownNumber::Valid, which explains a refusal in `why`.
    if (object.contains("digits")) {
        entry.digits = Text(object, "digits", named, source);
        if (std::string why; !ShownNumber::Valid(entry.digits, why)) Fail(source, named + why);
    }
    return entry;
}

}  // namespace

LanguageList LanguageList::Parse(const json& root, const std::string& source) {
    if (!root.is_object()) Fail(source, "must be an object with \"default\" and \"languages\"");
    CheckKnownKeys(root, {"default", "languages"}, "", source);
    const auto list = root.find("languages");
    if (list == root.end() || !list->is_array() || list->empty())
        Fail(source, "languages must be a list of at least one language");
    std::vector<LanguageEntry> entries;
    for (std::size_t i = 0; i < list->size(); ++i) {
        LanguageEntry entry =
            ParseEntry((*list)[i], "languages[" + std::to_string(i) + "]: ", source);
        // Keeps codes unique, so Find has a single possible answer and After cannot get stuck
        // between two entries of the same code.
        for (const auto& earlier : entries)
            if (earlier.code == entry.code)
                Fail(source, std::string(LanguageName(entry.code)) + " is listed twice");
        entries.push_back(std::move(entry));
    }
    const LanguageCode chosen = Code(Text(root, "default", "", source), "default: ", source);
    LanguageList out(std::move(entries), chosen);
    // Checked once the list is built, so that Find can do the search. A parsed list therefore
    // contains its default.
    if (!out.Find(chosen))
        Fail(source,
             "the default language " + std::string(LanguageName(chosen)) + " is not in languages");
    return out;
}

LanguageList LanguageList::Load(const std::filesystem::path& assetsDir) {
    const std::filesystem::path file = assetsDir / kFile;
    std::string why;
    const auto root = ReadJsonAsset(file, why);
    if (!root) Fail(file.string(), why);
    return Parse(*root, file.string());
}

// The pointer leads into m_Entries, so it is good only while this list lives unchanged. Null means
// the language is not listed.
const LanguageEntry* LanguageList::Find(LanguageCode code) const {
    const auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                                 [code](const LanguageEntry& e) { return e.code == code; });
    return it == m_Entries.end() ? nullptr : &*it;
}

const LanguageEntry* LanguageList::After(LanguageCode code) const {
    const LanguageEntry* here = Find(code);
    if (!here) return nullptr;
    // The index after this entry, wrapped to the start: in a list of three, the last entry gives 3
    // % 3 = 0, and a sole language is followed by itself. An empty list never gets here, since
    // Find returned null.
    const auto next = static_cast<std::size_t>(here - m_Entries.data()) + 1;
    return &m_Entries[next % m_Entries.size()];
}

}  // namespace kl
