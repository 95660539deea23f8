/*
 * Setters only store their input and clear m_Started where the loaded data may be stale; the next
 * query goes through EnsureStarted, which picks a language and fills m_Loaded. Load merges one
 * language's sources into a fresh value and changes no member, so both starting and switching can
 * decide what to do when it fails. Text and asset queries then read m_Loaded alone, while digits
 * are looked up in the language list.
 */
#include "platform/localization/Localization.h"

#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/AssetFile.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/localization/AssetLocalizer.h"
#include "platform/store/SettingsStore.h"

namespace kl {
namespace {

std::filesystem::path TableFile(const std::filesystem::path& assets, LanguageCode code) {
    return assets / "Languages" / std::string(LanguageName(code)) / "strings.json";
}

}  // namespace

Localization::Localization(std::filesystem::path assetsDir, LanguageCode defaultLanguage)
    : m_Assets(std::move(assetsDir)), m_Default(defaultLanguage) {}

void Localization::Attach(SettingsStore* store, Log* log, SceneManager* scenes) {
    m_Store = store;
    m_Log = log;
    m_Scenes = scenes;
}

void Localization::SetAssetsDir(std::filesystem::path assetsDir) {
    m_Assets = std::move(assetsDir);
    m_Started = false;  // the current tables came from elsewhere
}

void Localization::SetLanguages(LanguageList languages) {
    m_Languages = std::move(languages);
    m_Default = m_Languages.Default();
    m_Started = false;  // the loaded language may take its font and direction from the list
}

void Localization::SetTable(LanguageCode code, Table table) {
    m_MemoryTables[code] = std::move(table);
    // Only the current language's data sits in m_Loaded, so a table for another language needs no
    // restart: SwitchLanguage loads from the sources each time. After a restart the language is
    // chosen again from the record or the default.
    if (m_Started && code == m_Current) m_Started = false;
}

void Localization::SetAsset(LanguageCode code, std::string name, std::string value) {
    m_MemoryAssets[code][std::move(name)] = std::move(value);
    if (m_Started && code == m_Current) m_Started = false;
}

// Existence is all that is tested: a file that is present but malformed counts here and fails
// later in Load. An empty assets path means there are no files to look for.
bool Localization::HasLanguage(LanguageCode code) const {
    if (m_MemoryTables.count(code)) return true;
    if (m_Assets.empty()) return false;
    return AssetFile::Exists(TableFile(m_Assets, code));
}

std::optional<Localization::Loaded> Localization::Load(LanguageCode code) const {
    Loaded out;
    if (const auto it = m_MemoryTables.find(code); it != m_MemoryTables.end()) {
        out.texts = it->second;
    } else {
        if (m_Assets.empty()) return std::nullopt;
        const auto file = TableFile(m_Assets, code);
        const auto text = AssetFile::Read(file);
        // An unreadable file ends quietly here, while malformed content is logged below.
        if (!text) return std::nullopt;
        try {
            // The catch covers both bad syntax and a well-formed document that does not convert to
            // a table of strings, such as one with a nested object as a value.
            out.texts = nlohmann::json::parse(*text).get<Table>();
        } catch (const nlohmann::json::exception& e) {
            if (m_Log) m_Log->Write("localization: " + file.string() + ": " + e.what());
            return std::nullopt;
        }
    }
    // Files first, so an in-memory asset of the same name wins.
    if (!m_Assets.empty()) {
        const std::string relative = "Languages/Assets/" + std::string(LanguageName(code));
        // The key drops the extension and the value keeps it: font.ttf in the FA folder gives
        // "font" -> "Languages/Assets/FA/font.ttf". Of two files with the same stem, the one
        // listed later wins.
        for (const auto& file : AssetFile::List(m_Assets / relative))
            out.assets[std::filesystem::path(file).stem().string()] = relative + "/" + file;
    }
    if (const auto it = m_MemoryAssets.find(code); it != m_MemoryAssets.end())
        for (const auto& [name, value] : it->second)
            out.assets[name] = value;
    // The list says once what a language's folder and table would each have to repeat.
    if (const LanguageEntry* entry = m_Languages.Find(code)) {
        // Written last, so the entry also overrides values given through SetAsset and SetTable.
        // The text key must keep this exact spelling, since lookups match it literally.
        out.assets["font"] = entry->font;
        out.texts["LANGUAGE_ALLIGNMENT"] =
            entry->direction == TextDirection::RightToLeft ? "RTL" : "LTR";
    }
    return out;
}

std::string Localization::LanguagesText() const {
    std::string names;
    // Walks the enum by number, so a code placed after ZU would be left out of the message.
    for (int i = 0; i <= static_cast<int>(LanguageCode::ZU); ++i) {
        const auto code = static_cast<LanguageCode>(i);
        if (!HasLanguage(code) || !Offered(code)) continue;
        names += (names.empty() ? "" : ", ") + std::string(LanguageName(code));
    }
    return names;
}

std::optional<LanguageCode> Localization::Recorded() const {
    if (!m_Store) return std::nullopt;
    const auto& values = m_Store->Values();
    const auto it = values.find(kRecordKey);
    if (it == values.end()) return std::nullopt;
    // Null when the record does not hold a string; the message below then reads it as a 32-bit
    // integer.
    const auto* name = std::get_if<std::string>(&it->second);
    const auto code = name ? LanguageFromName(*name) : std::nullopt;
    if (code && HasLanguage(*code) && Offered(*code)) return code;
    // A hand-edited or damaged record: said once, and the start goes on in the default.
    if (m_Log) {
        const std::string held =
            name ? Log::Quoted(*name) : std::to_string(std::get<std::int32_t>(it->second));
        m_Log->Write("localization: " + std::string(kRecordKey) + " = " + held + ": " +
                     (name ? "not a language the game has (" + LanguagesText() + ")"
                           : std::string("a number, not a language")) +
                     "; using " + std::string(LanguageName(m_Default)));
    }
    return std::nullopt;
}

void Localization::EnsureStarted() {
    if (m_Started) return;
    m_Started = true;
    m_Current = Recorded().value_or(m_Default);
    auto loaded = Load(m_Current);
    // If the chosen language cannot be loaded, the tables stay empty and m_Started stays set:
    // GetText answers with its missing-text marker, and the load is not tried again on every
    // query.
    m_Loaded = loaded ? std::move(*loaded) : Loaded{};
}

bool Localization::Offered(LanguageCode code) const {
    // A language dropped from the list is not started in, even where its tables remain.
    return m_Languages.Empty() || m_Languages.Find(code);
}

LanguageCode Localization::CurrentLanguage() {
    EnsureStarted();
    return m_Current;
}

bool Localization::SwitchLanguage(std::string_view name) {
    const auto code = LanguageFromName(name);
    // The dereferenced code selects the other overload; an unknown name stops before anything is
    // loaded or changed.
    return code && SwitchLanguage(*code);
}

bool Localization::SwitchLanguage(LanguageCode code) {
    EnsureStarted();
    // Loaded into a local before any member changes, so a failure leaves the old language and its
    // tables in use. Switching to the language already current is not a special case: it reloads,
    // counts and notifies.
    auto loaded = Load(code);
    if (!loaded) return false;
    m_Current = code;
    ++m_Switches;
    // The order others rely on: the record, the tables, the pictures, then everyone else.
    if (m_Store) {
        m_Store->SetString(kRecordKey, std::string(LanguageName(code)));
        m_Store->RequestSave();
    }
    // Must come before Notify, because whoever is told of the change may call GetText or GetAsset
    // at once and should get the new language.
    m_Loaded = std::move(*loaded);
    Notify(code);
    return true;
}

void Localization::Notify(LanguageCode code) {
    // Without a scene manager or an active scene the switch still succeeds; there is just nobody
    // to tell.
    Scene* scene = m_Scenes ? m_Scenes->Active() : nullptr;
    if (!scene) return;
    for (AssetLocalizer* asset : scene->FindComponents<AssetLocalizer>(true))
        asset->LocalizeAssetTarget();
    scene->BroadcastLanguageChanged(code);
}

std::string Localization::GetText(std::string_view key) {
    EnsureStarted();
    const auto it = m_Loaded.texts.find(key);
    return it == m_Loaded.texts.end() ? "MISSING LANG:" + std::string(key) : it->second;
}

bool Localization::HasText(std::string_view key) {
    EnsureStarted();
    return m_Loaded.texts.find(key) != m_Loaded.texts.end();
}

std::optional<std::string> Localization::GetAsset(std::string_view name) {
    EnsureStarted();
    const auto it = m_Loaded.assets.find(name);
    if (it == m_Loaded.assets.end()) return std::nullopt;
    return it->second;
}

std::string Localization::Number(long long value) {
    return Digits(std::to_string(value));
}

std::string Localization::Digits(std::string_view text) {
    // CurrentLanguage() rather than m_Current, so that a first call made here still starts the
    // service.
    const LanguageEntry* entry = m_Languages.Find(CurrentLanguage());
    return ShownNumber::Digits(text, entry ? entry->digits : ShownNumber::kLatin);
}

}  // namespace kl
