#pragma once

#include <string>
#include <string_view>

namespace kl {

/// Numbers as the player reads them. A language writes its digits with its own ten characters,
/// 0 to 9 (LanguageEntry::digits, UTF-8); logs, saved files and dumps keep Latin digits.
class ShownNumber {
public:
    static constexpr std::string_view kLatin = "0123456789";

    /// `value` in `digits` (a minus sign stays "-"); Latin digits when `digits` is not ten
    /// characters.
    static std::string Format(long long value, std::string_view digits = kLatin);
    /// Every Latin digit of `text` in `digits`: a caption made of numbers and signs ("4 : 05").
    static std::string Digits(std::string_view text, std::string_view digits);
    /// Whether `digits` is ten UTF-8 characters, all different; else `why` says what is wrong.
    static bool Valid(std::string_view digits, std::string& why);
};

}  // namespace kl
