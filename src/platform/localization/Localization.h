#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/LanguageCode.h"
#include "platform/localization/LanguageList.h"

namespace kl {

class Log;
class SceneManager;
class SettingsStore;

/// The interface languages: one text table per language (`Languages/<CODE>/strings.json` under
/// the assets folder, an object of key to text, read with nlohmann-json), per-language assets
/// (`Languages/Assets/<CODE>/<name>.<ext>`, found by name without the extension) and the
/// current language.
///
/// The starting language is chosen at first use: the one the package last switched to (its own
/// settings key, `kRecordKey`), else the configured default. Given the game's language list, the
/// default is the list's and a listed language's "font" asset and "LANGUAGE_ALLIGNMENT" text
/// ("LTR", "RTL") come from its entry, over what its folder and table hold. A successful switch, in
/// this order: records the language for the next start, loads its tables and assets, calls every
/// `AssetLocalizer` of the active scene (shown or hidden), then `ChangedLanguage` on every
/// component of every active object. Everything runs on the main thread.
///
/// In-memory tables and assets (`SetTable`, `SetAsset`) stand for files in tests; a language
/// with an in-memory table never reads its file.
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    /// The settings key of the last language, apart from any key the game keeps.
    static constexpr const char* kRecordKey = "LOCALIZATION_LANGUAGE";

    Localization() = default;
    explicit Localization(std::filesystem::path assetsDir,
                          LanguageCode defaultLanguage = LanguageCode::EN);

    /// The engine's services: where the record lives, where problems go, whose scene hears of
    /// a switch. Each may be null.
    void Attach(SettingsStore* store, Log* log, SceneManager* scenes);
    void SetAssetsDir(std::filesystem::path assetsDir);
    const std::filesystem::path& AssetsDir() const { return m_Assets; }
    void SetDefaultLanguage(LanguageCode code) { m_Default = code; }
    /// The languages offered; their default becomes the package's.
    void SetLanguages(LanguageList languages);
    const LanguageList& Languages() const { return m_Languages; }
    void SetTable(LanguageCode code, Table table);
    /// `value` is what `GetAsset(name)` answers in that language.
    void SetAsset(LanguageCode code, std::string name, std::string value);

    /// Tables exist for `code` (in memory or as a file).
    bool HasLanguage(LanguageCode code) const;
    LanguageCode CurrentLanguage();
    std::string CurrentLanguageName() { return std::string(LanguageName(CurrentLanguage())); }

    /// True and the language changed (with the notification) when tables exist for it; false
    /// and nothing changed otherwise.
    bool SwitchLanguage(LanguageCode code);
    /// As by code; a name that is no code fails.
    bool SwitchLanguage(std::string_view name);

    /// The key's text in the current language, or "MISSING LANG:" and the key.
    std::string GetText(std::string_view key);
    bool HasText(std::string_view key);
    /// `value` as the player reads it in the current language: in its digits from the language
    /// list (Latin for a language the list does not give digits).
    std::string Number(long long value);
    /// Every Latin digit of `text` in the current language's digits.
    std::string Digits(std::string_view text);
    /// The current language's asset `name` (a path under the assets folder, or what `SetAsset`
    /// gave), or nothing.
    std::optional<std::string> GetAsset(std::string_view name);

    /// Successful switches so far.
    int SwitchCount() const { return m_Switches; }

private:
    struct Loaded {
        Table texts;
        std::map<std::string, std::string, std::less<>> assets;
    };
    void EnsureStarted();
    /// In the list, or any language when there is no list.
    bool Offered(LanguageCode code) const;
    /// The language's tables and assets, or nothing when it has none (or they cannot be read).
    std::optional<Loaded> Load(LanguageCode code) const;
    /// The recorded language when it is one with tables; otherwise nothing, and a record that
    /// is there is logged, naming what it holds.
    std::optional<LanguageCode> Recorded() const;
    /// "EN, FA": the languages with tables.
    std::string LanguagesText() const;
    void Notify(LanguageCode code);

    std::filesystem::path m_Assets;
    LanguageList m_Languages;
    LanguageCode m_Default = LanguageCode::EN;
    SettingsStore* m_Store = nullptr;
    Log* m_Log = nullptr;
    SceneManager* m_Scenes = nullptr;
    std::map<LanguageCode, Table> m_MemoryTables;
    std::map<LanguageCode, std::map<std::string, std::string, std::less<>>> m_MemoryAssets;

    bool m_Started = false;
    LanguageCode m_Current = LanguageCode::EN;
    Loaded m_Loaded;
    int m_Switches = 0;
};

}  // namespace kl
