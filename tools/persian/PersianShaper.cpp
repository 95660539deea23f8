#include "PersianShaper.h"

#include <fribidi.h>

#include <string_view>
#include <vector>

namespace kl::tools {
namespace {

/// Invisible characters that have done their work once the text is shaped and reordered: the
/// zero-width (non-)joiners only steer joining, and U+FEFF is the filler fribidi leaves where two
/// letters became one ligature (lam-alef). A renderer without shaping might draw them as boxes.
bool IsLeftoverControl(FriBidiChar c) {
    return c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F || c == 0xFEFF ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

/// Letters fribidi leaves in their nominal form because they never join (so have no positional
/// variants in its shaping table) but that do have an isolated presentation form. fribidi 1.0
/// shapes every Persian letter (پ چ ژ گ ک ی included, checked by the tests); the one Persian
/// character it leaves is the hamza.
FriBidiChar IsolatedForm(FriBidiChar c) {
    switch (c) {
        case 0x0621:  // ARABIC LETTER HAMZA
            return 0xFE80;
        default:
            return c;
    }
}

}  // namespace

std::string ShapePersian(const std::string& logical) {
    if (logical.empty()) return {};
    const auto inLength = static_cast<FriBidiStrIndex>(logical.size());
    // UTF-8 never has fewer bytes than code points.
    std::vector<FriBidiChar> text(logical.size() + 1, 0);
    const FriBidiStrIndex length =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, logical.data(), inLength, text.data());

    // fribidi_log2vis runs the bidi algorithm, Arabic joining and shaping with
    // FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC (presentation forms and ligatures) and
    // reorders the line into visual order.
    std::vector<FriBidiChar> visual(static_cast<std::size_t>(length) + 1, 0);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_log2vis(text.data(), length, &direction, visual.data(), nullptr, nullptr,
                        nullptr) == 0)
        return logical;  // allocation failure inside fribidi: leave the text as it was

    std::vector<FriBidiChar> shaped;
    shaped.reserve(visual.size());
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        const FriBidiChar c = visual[static_cast<std::size_t>(i)];
        if (!IsLeftoverControl(c)) shaped.push_back(IsolatedForm(c));
    }
    if (shaped.empty()) return {};

    // At most four bytes per code point, plus the terminator fribidi writes.
    std::string out(shaped.size() * 4 + 1, '\0');
    const FriBidiStrIndex bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, shaped.data(),
                                   static_cast<FriBidiStrIndex>(shaped.size()), out.data());
    out.resize(static_cast<std::size_t>(bytes));
    return out;
}

namespace {

// A placeholder stands in the line as a run of Latin capitals (strong left-to-right, never
// mirrored, never shaped) while the line is shaped, then gets its braces back.
constexpr std::string_view kMarker = "QZXPH";

std::string ShapeLine(const std::string& line) {
    std::vector<std::string> names;
    std::string masked;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t close = line[i] == '{' ? line.find('}', i) : std::string::npos;
        if (close != std::string::npos && close > i + 1) {
            masked += std::string(kMarker) + static_cast<char>('A' + names.size() % 26);
            names.push_back(line.substr(i, close - i + 1));
            i = close + 1;
        } else {
            masked += line[i++];
        }
    }
    std::string shaped = ShapePersian(masked);
    for (std::size_t n = 0; n < names.size(); ++n) {
        const std::string token = std::string(kMarker) + static_cast<char>('A' + n % 26);
        if (const auto at = shaped.find(token); at != std::string::npos)
            shaped.replace(at, token.size(), names[n]);
    }
    return shaped;
}

}  // namespace

std::string ShapePersianText(const std::string& logical) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = logical.find('\n', start);
        out += ShapeLine(logical.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace kl::tools
