/*
 * Swaps Latin digits for a language's own by splitting its digit string into UTF-8 characters and
 * using each digit's value as the index. Valid and Digits share that splitter, which returns
 * nothing for malformed input, so a count other than ten covers both bad encoding and wrong
 * length.
 */
#include "platform/localization/ShownNumber.h"

#include <algorithm>
#include <vector>

namespace kl {
namespace {

/// The UTF-8 characters of `text`; empty when it is not well-formed.
std::vector<std::string_view> Characters(std::string_view text) {
    // The views point into `text`, which must outlive them.
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte's top bits give the length: 0xDB >> 5 is 6, so two bytes.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xe  ? 3
                                   : (lead >> 3) == 0x1e ? 4
                                                         : 0;
        if (length == 0 || at + length > text.size()) return {};
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) >> 6) != 0x2) return {};
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

}  // namespace

bool ShownNumber::Valid(std::string_view digits, std::string& why) {
    std::vector<std::string_view> chars = Characters(digits);
    if (chars.size() != 10) {
        why = "digits must be ten characters, 0 to 9 in order, not \"" + std::string(digits) + "\"";
        return false;
    }
    // Sorting puts equal characters side by side for adjacent_find; only the local views are
    // reordered.
    std::sort(chars.begin(), chars.end());
    if (std::adjacent_find(chars.begin(), chars.end()) != chars.end()) {
        why = "digits must be ten different characters, not \"" + std::string(digits) + "\"";
        return false;
    }
    return true;
}

std::string ShownNumber::Digits(std::string_view text, std::string_view digits) {
    const std::vector<std::string_view> chars = Characters(digits);
    if (chars.size() != 10) return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    // Going byte by byte is enough, since bytes of multi-byte UTF-8 characters are 0x80 or above
    // and never match '0' to '9'.
    for (const char c : text)
        if (c >= '0' && c <= '9')
            out += chars[static_cast<std::size_t>(c - '0')];
        else
            out += c;
    return out;
}

std::string ShownNumber::Format(long long value, std::string_view digits) {
    return Digits(std::to_string(value), digits);
}

}  // namespace kl
