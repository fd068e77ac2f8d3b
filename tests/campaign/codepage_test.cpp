// The program's UTF-8 text as a campaign file stores it: Windows-1252 with
// the platform's best fit for characters outside it, or UTF-8 as it stands;
// and the file's text read back.
#include "codepage.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kestavon {
namespace {

struct FitCase {
    const char* name;
    std::string utf8;
    std::string stored;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class BestFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(BestFitTest, StoresTheClosestCharacter) {
#ifdef _WIN32
    if (GetACP() != 1252) GTEST_SKIP() << "the system code page is not Windows-1252";
#endif
    EXPECT_EQ(FromUtf8(GetParam().utf8, TextEncoding::SystemCodePage), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BestFitTest,
    ::testing::Values(
        FitCase{"Ascii", "Spitfire_MkI", "Spitfire_MkI"},
        FitCase{"OwnCharacters", "J\u00fcrgen \u00a9 \u20ac \u0160 \u2014 \u201cx\u201d", "J\xFCrgen \xA9 \x80 \x8A \x97 \x93x\x94"},
        FitCase{"PolishPilot", "\u0141ukasz \u017bak", "Lukasz Zak"},
        FitCase{"PolishLetters", "\u0104\u0105\u0106\u0107\u0118\u0119\u0141\u0142\u0143\u0144\u015a\u015b\u0179\u017a\u017b\u017c",
                "AaCcEeLlNnSsZzZz"},
        FitCase{"CzechAndTurkish", "\u010c\u0159 \u011f\u0131\u015f", "Cr gis"},
        FitCase{"StrokedD", "\u0110", "\xD0"},
        FitCase{"FullWidth", "\uff21\uff42\uff13\uff01", "Ab3!"},
        FitCase{"Infinity", "\u221e", "8"},
        FitCase{"NoCloseCharacter", "\u65e5\u672c \u0416 \u0132", "?? ? ?"},
        FitCase{"MalformedUtf8", "a\xC3" "b\xFF", "a?b?"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CodePageText, IsReadBackAsTheCharactersItStoresAndStoredAgainAsTheSameBytes) {
#ifdef _WIN32
    if (GetACP() != 1252) GTEST_SKIP() << "the system code page is not Windows-1252";
#endif
    EXPECT_EQ(ToUtf8("J\xFCrgen \x80 \x8A\x9A \x93x\x94 \x9F\xFF \x81", TextEncoding::SystemCodePage),
              "J\u00fcrgen \u20ac \u0160\u0161 \u201cx\u201d \u0178\u00ff \u0081");
    for (int byte = 1; byte <= 0xFF; ++byte) {
        const std::string stored(1, static_cast<char>(byte));
        EXPECT_EQ(FromUtf8(ToUtf8(stored, TextEncoding::SystemCodePage), TextEncoding::SystemCodePage),
                  stored)
            << "byte " << byte;
    }
}

#ifdef _WIN32
// On Windows the text goes to the code page the system is set to, as the
// platform's own conversion gives it: a Polish system keeps "Ł" and "Ż".
TEST(SystemCodePage, IsTheOneWindowsIsSetTo) {
    if (GetACP() != 1250) GTEST_SKIP() << "needs a Central European system code page (1250)";
    EXPECT_EQ(FromUtf8("\u0141ukasz \u017bak \u00e9 \u65e5", TextEncoding::SystemCodePage),
              "\xA3ukasz \xAF" "ak \xE9 ?");
    EXPECT_TRUE(SameNameIgnoringCase("\xA3\xD3" "D\x8F", "\xB3\xF3" "d\x9F", TextEncoding::SystemCodePage));
    EXPECT_EQ(ToUtf8("\xA3ukasz \xAF" "ak", TextEncoding::SystemCodePage), "\u0141ukasz \u017bak");
}
#endif

TEST(Utf8Text, IsStoredAndReadAsItStandsWithMalformedSequencesReplaced) {
    EXPECT_EQ(FromUtf8("caf\u00e9 \u0141 \u65e5", TextEncoding::Utf8), "caf\u00e9 \u0141 \u65e5");
    EXPECT_EQ(FromUtf8("a\xC3" "b", TextEncoding::Utf8), "a?b");
    EXPECT_EQ(ToUtf8("caf\u00e9 \u0141 \u65e5", TextEncoding::Utf8), "caf\u00e9 \u0141 \u65e5");
    EXPECT_EQ(ToUtf8("a\xC3" "b", TextEncoding::Utf8), "a?b");
}

TEST(SameNameIgnoringCase, FoldsTheLettersOfEachEncoding) {
    EXPECT_TRUE(SameNameIgnoringCase("Pilot.0", "PILOT.0", TextEncoding::SystemCodePage));
    EXPECT_FALSE(SameNameIgnoringCase("Pilot.0", "Pilot.1", TextEncoding::SystemCodePage));
    EXPECT_TRUE(SameNameIgnoringCase("\u0141\u00d3D\u0179", "\u0142\u00f3d\u017a", TextEncoding::Utf8));
    EXPECT_TRUE(SameNameIgnoringCase("\u041f\u0418\u041b\u041e\u0422", "\u043f\u0438\u043b\u043e\u0442",
                                     TextEncoding::Utf8));
    EXPECT_FALSE(SameNameIgnoringCase("\u00e9", "e", TextEncoding::Utf8));
}

}  // namespace
}  // namespace kestavon
