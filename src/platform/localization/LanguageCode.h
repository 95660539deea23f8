#pragma once

#include <optional>
#include <string_view>

namespace kl {

/// Two-letter language codes (ISO 639-1) in the package's own numbering. Only the name ("EN",
/// "FA") is ever stored or passed around; the numbers are the package's business.
enum class LanguageCode {
    // clang-format off
    AB, AF, AM, AR, AS, AZ, BA, BE, BG, BN, BO, BR, BS, CA, CE, CO,
    CS, CV, CY, DA, DE, DV, DZ, EE, EL, EN, EO, ES, ET, EU, FA, FI,
    FO, FR, FY, GA, GD, GL, GU, HA, HE, HI, HR, HU, HY, ID, IS, IT,
    JA, KA, KK, KM, KN, KO, KU, KY, LA, LB, LO, LT, LV, MK, ML, MN,
    MR, MS, MT, MY, NB, NE, NL, NN, NO, PA, PL, PS, PT, RO, RU, SK,
    SL, SO, SQ, SR, SV, SW, TA, TE, TG, TH, TK, TL, TR, TT, UG, UK,
    UR, UZ, VI, XH, YI, YO, ZH, ZU
    // clang-format on
};

/// "EN" for English, and so on.
std::string_view LanguageName(LanguageCode code);
/// The code a name stands for; nothing for a name that is no code (names are upper case).
std::optional<LanguageCode> LanguageFromName(std::string_view name);

}  // namespace kl
