#include "codepage.h"

#include "system_code_page.h"
#include "utf8.h"

#include <array>

namespace kestavon {
namespace {

// Upper-case letters and their lower-case ones: every letter from `first`
// to `last`, or every other one where `alternating` (the Latin Extended-A
// pairs), lower-cases to the one as far from `lower` as it is from `first`.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t lower;
    bool alternating;
};

constexpr std::array<CaseRange, 13> kUpperCase = {{
    {0x0041, 0x005A, 0x0061, false},  // A-Z
    {0x00C0, 0x00D6, 0x00E0, false},  // À-Ö
    {0x00D8, 0x00DE, 0x00F8, false},  // Ø-Þ
    {0x0100, 0x012E, 0x0101, true},   // Ā-Į
    {0x0132, 0x0136, 0x0133, true},   // Ĳ-Ķ
    {0x0139, 0x0147, 0x013A, true},   // Ĺ-Ň
    {0x014A, 0x0176, 0x014B, true},   // Ŋ-Ŷ
    {0x0178, 0x0178, 0x00FF, false},  // Ÿ
    {0x0179, 0x017D, 0x017A, true},   // Ź-Ž
    {0x0391, 0x03A1, 0x03B1, false},  // Greek Α-Ρ
    {0x03A3, 0x03AB, 0x03C3, false},  // Greek Σ-Ϋ
    {0x0400, 0x040F, 0x0450, false},  // Cyrillic Ѐ-Џ
    {0x0410, 0x042F, 0x0430, false},  // Cyrillic А-Я
}};

char32_t FoldCase(char32_t cp) {
    for (const CaseRange& range : kUpperCase) {
        if (cp < range.first || cp > range.last) continue;
        if (range.alternating && (cp - range.first) % 2 != 0) return cp;
        return range.lower + (cp - range.first);
    }
    return cp;
}

// UTF-8 with each malformed sequence replaced by "?".
std::string WellFormedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp == kMalformedUtf8) {
            out.push_back('?');
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

bool SameUtf8Name(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (FoldCase(DecodeUtf8(a, i)) != FoldCase(DecodeUtf8(b, j))) return false;
    }
    return i == a.size() && j == b.size();
}

}  // namespace

std::string FromUtf8(std::string_view utf8, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? WellFormedUtf8(utf8) : Utf8ToSystemCodePage(utf8);
}

std::string ToUtf8(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? WellFormedUtf8(text) : SystemCodePageToUtf8(text);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? SameUtf8Name(a, b) : SameSystemCodePageName(a, b);
}

}  // namespace kestavon
