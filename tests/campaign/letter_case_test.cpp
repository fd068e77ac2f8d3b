// Letter case in the single-byte code pages: names in a campaign file are
// found ignoring it, so each upper-case letter must meet its lower-case one,
// and no other. The rows are typed from the published Windows code page
// charts (the bytes of each letter and its pair), not taken from the
// program's tables. Thai (874) and Hebrew (1255) have no letters in two
// cases above ASCII. On Windows only the rows of the code page the system
// is set to run.
#include "code_page_scope.h"
#include "system_code_page.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kestavon {
namespace {

struct CasePair {
    const char* name;
    int code_page;
    unsigned char upper_byte;
    unsigned char lower_byte;
    const char* upper;  // the characters of the two bytes, as the chart shows them
    const char* lower;
    bool same;          // whether the two are one letter in two cases
};

void PrintTo(const CasePair& c, std::ostream* out) { *out << c.name; }

class LetterCaseTest : public ::testing::TestWithParam<CasePair> {};

TEST_P(LetterCaseTest, MatchesTheChart) {
    const CasePair& c = GetParam();
#ifdef _WIN32
    if (static_cast<int>(GetACP()) != c.code_page) GTEST_SKIP() << "the system code page is " << GetACP();
#else
    testing::CodePageScope scope(c.code_page);
#endif
    const std::string upper(1, static_cast<char>(c.upper_byte));
    const std::string lower(1, static_cast<char>(c.lower_byte));
    EXPECT_EQ(SystemCodePageToUtf8(upper), c.upper);
    EXPECT_EQ(SystemCodePageToUtf8(lower), c.lower);
    EXPECT_EQ(SameSystemCodePageName(upper, lower), c.same);
    EXPECT_EQ(SameSystemCodePageName("[" + lower + "x]", "[" + upper + "X]"), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, LetterCaseTest,
    ::testing::Values(
        CasePair{"Cp1250_LWithStroke", 1250, 0xA3, 0xB3, "\u0141", "\u0142", true},
        CasePair{"Cp1250_SWithAcute", 1250, 0x8C, 0x9C, "\u015a", "\u015b", true},
        CasePair{"Cp1250_ZWithAcute", 1250, 0x8F, 0x9F, "\u0179", "\u017a", true},
        CasePair{"Cp1250_ZWithDot", 1250, 0xAF, 0xBF, "\u017b", "\u017c", true},
        CasePair{"Cp1250_AWithOgonek", 1250, 0xA5, 0xB9, "\u0104", "\u0105", true},
        CasePair{"Cp1250_EWithOgonek", 1250, 0xCA, 0xEA, "\u0118", "\u0119", true},
        CasePair{"Cp1250_LWithCaron", 1250, 0xBC, 0xBE, "\u013d", "\u013e", true},
        CasePair{"Cp1250_SWithCedilla", 1250, 0xAA, 0xBA, "\u015e", "\u015f", true},
        CasePair{"Cp1250_RWithCaron", 1250, 0xD8, 0xF8, "\u0158", "\u0159", true},
        CasePair{"Cp1250_UWithRing", 1250, 0xD9, 0xF9, "\u016e", "\u016f", true},
        CasePair{"Cp1250_OWithDoubleAcute", 1250, 0xD5, 0xF5, "\u0150", "\u0151", true},
        CasePair{"Cp1250_TWithCedilla", 1250, 0xDE, 0xFE, "\u0162", "\u0163", true},
        CasePair{"Cp1250_DWithStroke", 1250, 0xD0, 0xF0, "\u0110", "\u0111", true},
        CasePair{"Cp1250_LWithStrokeIsNoL", 1250, 0xA3, 'l', "\u0141", "l", false},
        CasePair{"Cp1251_Ya", 1251, 0xDF, 0xFF, "\u042f", "\u044f", true},
        CasePair{"Cp1251_Io", 1251, 0xA8, 0xB8, "\u0401", "\u0451", true},
        CasePair{"Cp1251_A", 1251, 0xC0, 0xE0, "\u0410", "\u0430", true},
        CasePair{"Cp1251_Dje", 1251, 0x80, 0x90, "\u0402", "\u0452", true},
        CasePair{"Cp1251_Gje", 1251, 0x81, 0x83, "\u0403", "\u0453", true},
        CasePair{"Cp1251_Je", 1251, 0xA3, 0xBC, "\u0408", "\u0458", true},
        CasePair{"Cp1251_GheWithUpturn", 1251, 0xA5, 0xB4, "\u0490", "\u0491", true},
        CasePair{"Cp1251_UkrainianI", 1251, 0xB2, 0xB3, "\u0406", "\u0456", true},
        CasePair{"Cp1251_Dze", 1251, 0xBD, 0xBE, "\u0405", "\u0455", true},
        CasePair{"Cp1251_ShortU", 1251, 0xA1, 0xA2, "\u040e", "\u045e", true},
        CasePair{"Cp1251_Dzhe", 1251, 0x8F, 0x9F, "\u040f", "\u045f", true},
        CasePair{"Cp1251_IoIsNoIe", 1251, 0xA8, 0xE5, "\u0401", "\u0435", false},
        CasePair{"Cp1252_SWithCaron", 1252, 0x8A, 0x9A, "\u0160", "\u0161", true},
        CasePair{"Cp1252_Oe", 1252, 0x8C, 0x9C, "\u0152", "\u0153", true},
        CasePair{"Cp1252_YWithDiaeresis", 1252, 0x9F, 0xFF, "\u0178", "\u00ff", true},
        CasePair{"Cp1252_YWithAcute", 1252, 0xDD, 0xFD, "\u00dd", "\u00fd", true},
        CasePair{"Cp1252_Thorn", 1252, 0xDE, 0xFE, "\u00de", "\u00fe", true},
        CasePair{"Cp1252_SharpSIsNoYWithDiaeresis", 1252, 0xDF, 0xFF, "\u00df", "\u00ff", false},
        CasePair{"Cp1253_Alpha", 1253, 0xC1, 0xE1, "\u0391", "\u03b1", true},
        CasePair{"Cp1253_Omega", 1253, 0xD9, 0xF9, "\u03a9", "\u03c9", true},
        CasePair{"Cp1253_Sigma", 1253, 0xD3, 0xF3, "\u03a3", "\u03c3", true},
        CasePair{"Cp1253_AlphaWithTonos", 1253, 0xA2, 0xDC, "\u0386", "\u03ac", true},
        CasePair{"Cp1253_EtaWithTonos", 1253, 0xB9, 0xDE, "\u0389", "\u03ae", true},
        CasePair{"Cp1253_OmicronWithTonos", 1253, 0xBC, 0xFC, "\u038c", "\u03cc", true},
        CasePair{"Cp1253_OmegaWithTonos", 1253, 0xBF, 0xFE, "\u038f", "\u03ce", true},
        CasePair{"Cp1253_IotaWithDialytika", 1253, 0xDA, 0xFA, "\u03aa", "\u03ca", true},
        CasePair{"Cp1254_GWithBreve", 1254, 0xD0, 0xF0, "\u011e", "\u011f", true},
        CasePair{"Cp1254_SWithCedilla", 1254, 0xDE, 0xFE, "\u015e", "\u015f", true},
        CasePair{"Cp1254_CWithCedilla", 1254, 0xC7, 0xE7, "\u00c7", "\u00e7", true},
        CasePair{"Cp1254_UWithDiaeresis", 1254, 0xDC, 0xFC, "\u00dc", "\u00fc", true},
        // Where Windows-1252 has Ý and ý, Windows-1254 has İ and ı: two
        // letters, not one in two cases.
        CasePair{"Cp1254_DottedIIsNoDotlessI", 1254, 0xDD, 0xFD, "\u0130", "\u0131", false},
        CasePair{"Cp1256_Oe", 1256, 0x8C, 0x9C, "\u0152", "\u0153", true},
        CasePair{"Cp1257_AWithOgonek", 1257, 0xC0, 0xE0, "\u0104", "\u0105", true},
        CasePair{"Cp1257_SWithCaron", 1257, 0xD0, 0xF0, "\u0160", "\u0161", true},
        CasePair{"Cp1257_EWithDot", 1257, 0xCB, 0xEB, "\u0116", "\u0117", true},
        CasePair{"Cp1257_UWithMacron", 1257, 0xDB, 0xFB, "\u016a", "\u016b", true},
        CasePair{"Cp1257_GWithCedilla", 1257, 0xCC, 0xEC, "\u0122", "\u0123", true},
        CasePair{"Cp1257_OWithStroke", 1257, 0xA8, 0xB8, "\u00d8", "\u00f8", true},
        CasePair{"Cp1257_Ae", 1257, 0xAF, 0xBF, "\u00c6", "\u00e6", true},
        CasePair{"Cp1258_AWithBreve", 1258, 0xC3, 0xE3, "\u0102", "\u0103", true},
        CasePair{"Cp1258_DWithStroke", 1258, 0xD0, 0xF0, "\u0110", "\u0111", true},
        CasePair{"Cp1258_OWithHorn", 1258, 0xD5, 0xF5, "\u01a0", "\u01a1", true},
        CasePair{"Cp1258_UWithHorn", 1258, 0xDD, 0xFD, "\u01af", "\u01b0", true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kestavon
