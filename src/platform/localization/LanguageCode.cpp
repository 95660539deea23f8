/*
 * Converts between language codes and their two-letter names through one table indexed by the
 * code's number. The table and the enumeration must keep the same order, since both directions
 * rely on it.
 */
#include "platform/localization/LanguageCode.h"

#include <array>

namespace kl {
namespace {

// In the enumeration's order: index = the code's number.
constexpr std::array<std::string_view, 104> kNames{
    "AB", "AF", "AM", "AR", "AS", "AZ", "BA", "BE", "BG", "BN", "BO", "BR", "BS", "CA", "CE",
    "CO", "CS", "CV", "CY", "DA", "DE", "DV", "DZ", "EE", "EL", "EN", "EO", "ES", "ET", "EU",
    "FA", "FI", "FO", "FR", "FY", "GA", "GD", "GL", "GU", "HA", "HE", "HI", "HR", "HU", "HY",
    "ID", "IS", "IT", "JA", "KA", "KK", "KM", "KN", "KO", "KU", "KY", "LA", "LB", "LO", "LT",
    "LV", "MK", "ML", "MN", "MR", "MS", "MT", "MY", "NB", "NE", "NL", "NN", "NO", "PA", "PL",
    "PS", "PT", "RO", "RU", "SK", "SL", "SO", "SQ", "SR", "SV", "SW", "TA", "TE", "TG", "TH",
    "TK", "TL", "TR", "TT", "UG", "UK", "UR", "UZ", "VI", "XH", "YI", "YO", "ZH", "ZU",
};
// ZU is 103 and the table holds 104 names, so a code appended without moving ZU's match to the
// size stops the build.
static_assert(static_cast<std::size_t>(LanguageCode::ZU) + 1 == kNames.size());
// Pins two positions: a code inserted before EN would make it 26 and fail here.
static_assert(static_cast<int>(LanguageCode::EN) == 25 && static_cast<int>(LanguageCode::FA) == 30);

}  // namespace

std::string_view LanguageName(LanguageCode code) {
    // A negative value wraps to a huge index, so the one bound below catches it too and gives an
    // empty name.
    const auto index = static_cast<std::size_t>(code);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

// The match is exact: "EN" is found at index 25, while "en" gives nullopt.
std::optional<LanguageCode> LanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<LanguageCode>(i);
    return std::nullopt;
}

}  // namespace kl
