#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Brivo::Kickline::Catalog {

/// One catalogue text (a team's name, a pitch's...) in the languages whose names file gives it
/// (`Languages/<CODE>/catalog.json`), by code name ("FA"), display-ready. The catalogue's own
/// text is the English one and stands in for every language that gives none.
class LocalNames {
public:
    void Set(std::string code, std::string text) { m_Texts[std::move(code)] = std::move(text); }
    /// The text in `code`; empty when that language gives none.
    const std::string& In(std::string_view code) const {
        static const std::string kNone;
        const auto it = m_Texts.find(code);
        return it == m_Texts.end() ? kNone : it->second;
    }
    /// The text in `code`, else `own` (the catalogue's).
    const std::string& Or(std::string_view code, const std::string& own) const {
        const std::string& text = In(code);
        return text.empty() ? own : text;
    }

private:
    std::map<std::string, std::string, std::less<>> m_Texts;
};

}  // namespace Brivo::Kickline::Catalog
