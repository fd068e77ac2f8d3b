#include "letter_case.h"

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

constexpr std::array<CaseRange, 20> kUpperCase = {{
    {0x0041, 0x005A, 0x0061, false},  // A-Z
    {0x00C0, 0x00D6, 0x00E0, false},  // À-Ö
    {0x00D8, 0x00DE, 0x00F8, false},  // Ø-Þ
    {0x0100, 0x012E, 0x0101, true},   // Ā-Į
    {0x0132, 0x0136, 0x0133, true},   // Ĳ-Ķ
    {0x0139, 0x0147, 0x013A, true},   // Ĺ-Ň
    {0x014A, 0x0176, 0x014B, true},   // Ŋ-Ŷ
    {0x0178, 0x0178, 0x00FF, false},  // Ÿ
    {0x0179, 0x017D, 0x017A, true},   // Ź-Ž
    {0x01A0, 0x01A0, 0x01A1, false},  // Vietnamese Ơ
    {0x01AF, 0x01AF, 0x01B0, false},  // Vietnamese Ư
    {0x0386, 0x0386, 0x03AC, false},  // Greek Ά
    {0x0388, 0x038A, 0x03AD, false},  // Greek Έ-Ί
    {0x038C, 0x038C, 0x03CC, false},  // Greek Ό
    {0x038E, 0x038F, 0x03CD, false},  // Greek Ύ-Ώ
    {0x0391, 0x03A1, 0x03B1, false},  // Greek Α-Ρ
    {0x03A3, 0x03AB, 0x03C3, false},  // Greek Σ-Ϋ
    {0x0400, 0x040F, 0x0450, false},  // Cyrillic Ѐ-Џ
    {0x0410, 0x042F, 0x0430, false},  // Cyrillic А-Я
    {0x0490, 0x0490, 0x0491, false},  // Cyrillic Ґ
}};

}  // namespace

char32_t FoldCase(char32_t cp) {
    for (const CaseRange& range : kUpperCase) {
        if (cp < range.first || cp > range.last) continue;
        if (range.alternating && (cp - range.first) % 2 != 0) return cp;
        return range.lower + (cp - range.first);
    }
    return cp;
}

}  // namespace kestavon
