// The program's UTF-8 text as a campaign file stores it: in the system
// code page (Windows-1252 unless the locale or the command line picks
// another) with the platform's best fit for characters outside it, or UTF-8
// as it stands; and the file's text read back.
#include "codepage.h"

#include "code_page_list.h"
#include "code_page_scope.h"
#include "system_code_page.h"
#include "system_code_page_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kestavon {
namespace {

// The name becomes the last part of the test's name, which gtest allows to hold only letters,
// digits and underscores. The utf8 field is the text as the program holds it, and stored is the
// exact bytes expected in the file.
struct FitCase {
    const char* name;
    std::string utf8;
    std::string stored;
};

// gtest finds this by argument-dependent lookup and puts the name in its messages; without it a
// failing row would be shown as a dump of the struct's raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class BestFitTest : public ::testing::TestWithParam<FitCase> {};

// One conversion is checked per row. The expected bytes hold for Windows-1252 alone, so on Windows
// the rows are skipped when the system is set to another code page.
TEST_P(BestFitTest, StoresTheClosestCharacter) {
#ifdef _WIN32
    if (GetACP() != 1252) GTEST_SKIP() << "the system code page is not Windows-1252";
#endif
    EXPECT_EQ(FromUtf8(GetParam().utf8, TextEncoding::SystemCodePage), GetParam().stored);
}

// Characters that Windows-1252 has keep their own byte, as the euro sign does with 0x80. Others
// lose their accent or width, and the rest become one question mark each, however many UTF-8 bytes
// they take. The stroked D goes to 0xD0, which is the look-alike eth. In MalformedUtf8 the lead
// byte 0xC3 has no continuation byte, so it alone is replaced and the b after it survives. That
// literal is split because a \x escape takes in every hex digit that follows, and b is one.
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

// Reading and storing must be exact inverses, or a campaign file would change just by being loaded
// and saved. The first check pins a few characters by value, and the loop then covers every byte
// except zero.
TEST(CodePageText, IsReadBackAsTheCharactersItStoresAndStoredAgainAsTheSameBytes) {
#ifdef _WIN32
    if (GetACP() != 1252) GTEST_SKIP() << "the system code page is not Windows-1252";
#endif
    // Windows-1252 defines no character for 0x81, yet it is read as the control character U+0081
    // and not as a question mark, which is what lets the loop below get the same byte back.
    EXPECT_EQ(ToUtf8("J\xFCrgen \x80 \x8A\x9A \x93x\x94 \x9F\xFF \x81", TextEncoding::SystemCodePage),
              "J\u00fcrgen \u20ac \u0160\u0161 \u201cx\u201d \u0178\u00ff \u0081");
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // not end.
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
    // This needs a machine that is really set to 1250, so on other systems it is skipped and not
    // failed.
    if (GetACP() != 1250) GTEST_SKIP() << "needs a Central European system code page (1250)";
    // The first two accented letters have bytes of their own here, 0xA3 and 0xAF, where
    // Windows-1252 would give plain L and Z. The last character is in neither code page and still
    // becomes a question mark.
    EXPECT_EQ(FromUtf8("\u0141ukasz \u017bak \u00e9 \u65e5", TextEncoding::SystemCodePage),
              "\xA3ukasz \xAF" "ak \xE9 ?");
    // Upper-case and lower-case spellings of one four-letter word, three of whose letters lie
    // above ASCII. Folding ASCII alone would match only the D.
    EXPECT_TRUE(SameNameIgnoringCase("\xA3\xD3" "D\x8F", "\xB3\xF3" "d\x9F", TextEncoding::SystemCodePage));
    EXPECT_EQ(ToUtf8("\xA3ukasz \xAF" "ak", TextEncoding::SystemCodePage), "\u0141ukasz \u017bak");
}
#endif

// No best fit takes place in this encoding: characters outside Windows-1252 pass through
// unchanged. Only a broken sequence is altered, in both directions, and the valid byte after it is
// kept, so 0xC3 followed by b gives a question mark and then b.
TEST(Utf8Text, IsStoredAndReadAsItStandsWithMalformedSequencesReplaced) {
    EXPECT_EQ(FromUtf8("caf\u00e9 \u0141 \u65e5", TextEncoding::Utf8), "caf\u00e9 \u0141 \u65e5");
    EXPECT_EQ(FromUtf8("a\xC3" "b", TextEncoding::Utf8), "a?b");
    EXPECT_EQ(ToUtf8("caf\u00e9 \u0141 \u65e5", TextEncoding::Utf8), "caf\u00e9 \u0141 \u65e5");
    EXPECT_EQ(ToUtf8("a\xC3" "b", TextEncoding::Utf8), "a?b");
}

TEST(SameNameIgnoringCase, FoldsTheLettersOfEachEncoding) {
    // These two names are plain ASCII, so the result does not depend on which code page the system
    // is set to.
    EXPECT_TRUE(SameNameIgnoringCase("Pilot.0", "PILOT.0", TextEncoding::SystemCodePage));
    EXPECT_FALSE(SameNameIgnoringCase("Pilot.0", "Pilot.1", TextEncoding::SystemCodePage));
    EXPECT_TRUE(SameNameIgnoringCase("\u0141\u00d3D\u0179", "\u0142\u00f3d\u017a", TextEncoding::Utf8));
    EXPECT_TRUE(SameNameIgnoringCase("\u041f\u0418\u041b\u041e\u0422", "\u043f\u0438\u043b\u043e\u0442",
                                     TextEncoding::Utf8));
    // Only case is ignored; an accented letter and its base letter remain different names.
    EXPECT_FALSE(SameNameIgnoringCase("\u00e9", "e", TextEncoding::Utf8));
}

}  // namespace
}  // namespace kestavon

#ifndef _WIN32
namespace kestavon {
namespace {

using testing::CodePageScope;

// A few bytes of each code page and the characters the published tables
// give them, the bytes Windows leaves undefined included.
struct ByteCase {
    int code_page;
    // Unsigned, so that values such as 0x80 can stand in the braced rows without a narrowing error
    // where plain char is signed.
    unsigned char byte;
    const char* character;  // UTF-8
};

// The cast makes the byte print as a number; an unsigned char would be streamed as a raw
// character, often an unreadable one.
void PrintTo(const ByteCase& c, std::ostream* out) { *out << c.code_page << " byte " << int(c.byte); }

class CodePageByteTest : public ::testing::TestWithParam<ByteCase> {};

TEST_P(CodePageByteTest, ReadsTheByteAsWindowsDoesAndStoresItBack) {
    const ByteCase& c = GetParam();
    // The scope must have a name: an unnamed temporary would end with its own statement, before
    // the conversions below run.
    CodePageScope scope(c.code_page);
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(ToUtf8(byte, TextEncoding::SystemCodePage), c.character);
    EXPECT_EQ(FromUtf8(c.character, TextEncoding::SystemCodePage), byte);
}

// Bytes without a defined character come back in one of two ways. Some give the control character
// of the same number, as 0x98 in 1250 gives U+0098; others give a private-use character, as 0xDB
// in 874 gives U+F8C1. Both must be stored back as the same byte. The rows have no name generator,
// so gtest numbers them and PrintTo tells which row failed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodePageByteTest,
    ::testing::Values(
        ByteCase{874, 0x80, "\u20ac"}, ByteCase{874, 0xA1, "\u0e01"}, ByteCase{874, 0x81, "\u0081"},
        ByteCase{874, 0xDB, "\uf8c1"}, ByteCase{874, 0xFF, "\uf8c8"},
        ByteCase{1250, 0xA3, "\u0141"}, ByteCase{1250, 0x8C, "\u015a"}, ByteCase{1250, 0xFF, "\u02d9"},
        ByteCase{1250, 0x98, "\u0098"},
        ByteCase{1251, 0xC0, "\u0410"}, ByteCase{1251, 0xA8, "\u0401"}, ByteCase{1251, 0x88, "\u20ac"},
        ByteCase{1251, 0xB9, "\u2116"}, ByteCase{1251, 0x98, "\u0098"},
        ByteCase{1252, 0x80, "\u20ac"}, ByteCase{1252, 0x81, "\u0081"}, ByteCase{1252, 0x8A, "\u0160"},
        ByteCase{1252, 0xFF, "\u00ff"},
        ByteCase{1253, 0xA1, "\u0385"}, ByteCase{1253, 0xA2, "\u0386"}, ByteCase{1253, 0xAA, "\uf8f9"},
        ByteCase{1253, 0xD2, "\uf8fa"}, ByteCase{1253, 0xFF, "\uf8fb"},
        ByteCase{1254, 0xD0, "\u011e"}, ByteCase{1254, 0xDD, "\u0130"}, ByteCase{1254, 0xFD, "\u0131"},
        ByteCase{1254, 0xFE, "\u015f"},
        ByteCase{1255, 0xA4, "\u20aa"}, ByteCase{1255, 0xC0, "\u05b0"}, ByteCase{1255, 0xCA, "\u05ba"},
        ByteCase{1255, 0xD9, "\uf88d"}, ByteCase{1255, 0xE0, "\u05d0"}, ByteCase{1255, 0xFD, "\u200e"},
        ByteCase{1255, 0xFF, "\uf896"},
        ByteCase{1256, 0x81, "\u067e"}, ByteCase{1256, 0x90, "\u06af"}, ByteCase{1256, 0xC7, "\u0627"},
        ByteCase{1256, 0xFF, "\u06d2"},
        ByteCase{1257, 0xA1, "\uf8fc"}, ByteCase{1257, 0xA5, "\uf8fd"}, ByteCase{1257, 0xA8, "\u00d8"},
        ByteCase{1257, 0xC0, "\u0104"}, ByteCase{1257, 0xFF, "\u02d9"},
        ByteCase{1258, 0xC3, "\u0102"}, ByteCase{1258, 0xCC, "\u0300"}, ByteCase{1258, 0xD2, "\u0309"},
        ByteCase{1258, 0xD5, "\u01a0"}, ByteCase{1258, 0xDE, "\u0303"}, ByteCase{1258, 0xEC, "\u0301"},
        ByteCase{1258, 0xF2, "\u0323"}, ByteCase{1258, 0xFE, "\u20ab"}));

class CodePageTest : public ::testing::TestWithParam<int> {};

// The rows above pin chosen bytes to known characters; this covers the whole range without knowing
// the characters. If two bytes were read as the same character, at least one of them would come
// back as the other and fail.
TEST_P(CodePageTest, EveryByteIsReadAsOneCharacterAndStoredAgainAsItself) {
    CodePageScope scope(GetParam());
    for (int byte = 1; byte <= 0xFF; ++byte) {
        const std::string stored(1, static_cast<char>(byte));
        const std::string character = ToUtf8(stored, TextEncoding::SystemCodePage);
        // A separate check from the round trip: the list of characters that cannot be stored must
        // agree with the conversion, so it has to be empty for anything read from this same code
        // page.
        EXPECT_EQ(UnstorableCharacters(character, TextEncoding::SystemCodePage), "") << "byte " << byte;
        EXPECT_EQ(FromUtf8(character, TextEncoding::SystemCodePage), stored) << "byte " << byte;
    }
}

// The same ten numbers are listed in the SystemCodePageChoice test; a code page added to one list
// belongs in the other.
INSTANTIATE_TEST_SUITE_P(Offered, CodePageTest,
                         ::testing::Values(874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258));

// Characters a code page lacks, stored as the closest one it has, as the
// published best-fit tables give it; and the ones nothing is close to.
struct StoreCase {
    const char* name;
    int code_page;
    std::string utf8;
    std::string stored;
    // Holds each character that becomes a question mark, once, in order of first appearance. A
    // character stored as a close one is not listed, so an empty string does not mean that the
    // text is kept exactly.
    std::string unstorable;
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

class StoreTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreTest, StoresTheClosestCharacterAndNamesTheOthers) {
    const StoreCase& c = GetParam();
    CodePageScope scope(c.code_page);
    EXPECT_EQ(FromUtf8(c.utf8, TextEncoding::SystemCodePage), c.stored);
    EXPECT_EQ(UnstorableCharacters(c.utf8, TextEncoding::SystemCodePage), c.unstorable);
}

// RussianIn1252 shows how the last field is made: ten letters become ten question marks, but only
// nine are named, because the final letter already occurred as the second one, and the space is
// storable. In InvertedQuestionMarkIn1250 both characters end as a question mark but only the
// first is named, so the list cannot be derived from the stored text. The best fit also differs by
// code page: dotless i becomes i in 1252 but a question mark in 1251.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreTest,
    ::testing::Values(
        StoreCase{"RussianIn1251", 1251, "\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432",
                  "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2", ""},
        StoreCase{"RussianIn1252", 1252, "\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432",
                  "???? ??????", "\u0418\u0432\u0430\u043d\u041f\u0435\u0442\u0440\u043e"},
        StoreCase{"RussianIn1250", 1250, "\u0416", "?", "\u0416"},
        StoreCase{"PolishIn1250", 1250, "\u0141ukasz \u017bak", "\xA3ukasz \xAF" "ak", ""},
        StoreCase{"PolishIn1252", 1252, "\u0141ukasz \u017bak", "Lukasz Zak", ""},
        StoreCase{"PolishIn1251", 1251, "\u0141ukasz \u00c4", "Lukasz A", ""},
        StoreCase{"FrenchIn1250", 1250, "\u00c0 \u00a1", "A !", ""},
        StoreCase{"FrenchIn1253", 1253, "\u00c0 \u0192 \u00b4", "A \x83 /", ""},
        StoreCase{"FullWidthInThai", 874, "\uff21\uff42", "Ab", ""},
        StoreCase{"TurkishDotlessIIn1251", 1251, "\u0130\u0131", "I?", "\u0131"},
        StoreCase{"InvertedQuestionMarkIn1250", 1250, "\u00bf?", "??", "\u00bf"},
        StoreCase{"VietnameseIn1258", 1258, "\u01b0\u1ebf", "\xFD?", "\u1ebf"},
        StoreCase{"ChineseInEach", 1255, "\u65e5\u672c\u65e5", "???", "\u65e5\u672c"},
        StoreCase{"BeyondTheBasicPlane", 1252, "\U0001F600", "?", "\U0001F600"}),
    [](const auto& row) { return std::string(row.param.name); });

// The locale's language picks the code page as Wine picks the ANSI code
// page of the programs it runs.
struct LocaleCase {
    const char* locale;
    int code_page;
};

TEST(LocaleCodePage, FollowsTheLanguageAsWindowsDoes) {
    // The part after the dot has no influence, but the one after @ can: Serbian moves from 1251 to
    // 1250 with @latin, and Uzbek from 1254 to 1251 with @cyrillic, while @euro changes nothing.
    // Languages without an entry of their own, an empty name and the C locale give 1252. The
    // multi-byte numbers are reported here as they are; declining them is a later step.
    const LocaleCase cases[] = {
        {"ru_RU.UTF-8", 1251}, {"ru", 1251}, {"uk_UA.UTF-8", 1251}, {"be_BY", 1251},
        {"bg_BG.UTF-8", 1251}, {"sr_RS.UTF-8", 1251}, {"sr_RS.UTF-8@latin", 1250},
        {"mk_MK", 1251}, {"kk_KZ.UTF-8", 1252},
        {"pl_PL.UTF-8", 1250}, {"cs_CZ", 1250}, {"sk_SK.ISO-8859-2", 1250}, {"hu_HU", 1250},
        {"sl_SI.UTF-8", 1250}, {"hr_HR", 1250}, {"ro_RO", 1250}, {"sq_AL", 1250}, {"bs_BA", 1250},
        {"el_GR.UTF-8", 1253}, {"tr_TR.UTF-8", 1254}, {"az_AZ", 1254}, {"uz_UZ", 1254},
        {"uz_UZ@cyrillic", 1251}, {"he_IL.UTF-8", 1255}, {"ar_EG.UTF-8", 1256}, {"fa_IR", 1256},
        {"ur_PK", 1256}, {"et_EE", 1257}, {"lv_LV", 1257}, {"lt_LT.UTF-8", 1257},
        {"vi_VN", 1258}, {"th_TH.UTF-8", 874},
        {"ja_JP.UTF-8", 932}, {"zh_CN.UTF-8", 936}, {"zh_TW.UTF-8", 950}, {"zh_HK", 950},
        {"ko_KR.UTF-8", 949},
        {"en_US.UTF-8", 1252}, {"de_DE@euro", 1252}, {"fr_FR", 1252}, {"C", 1252},
        {"C.UTF-8", 1252}, {"POSIX", 1252}, {"", 1252}, {"hi_IN", 1252},
    };
    for (const LocaleCase& c : cases) EXPECT_EQ(LocaleCodePage(c.locale), c.code_page) << c.locale;
}

// The locale a message gives as an example for a code page is one of it.
TEST(LocaleCodePage, EachCodePagesExampleLocaleGivesIt) {
    for (const SingleByteCodePage& single : kSingleByteCodePages) {
        EXPECT_EQ(LocaleCodePage(single.locale), single.number) << single.locale;
    }
}

TEST(LocaleCodePage, RussianAndPolishLocalesStoreTheirLetters) {
    {
        // The inner block ends this scope before the Polish one starts, so the two do not overlap.
        CodePageScope russian("ru_RU.UTF-8");
        EXPECT_EQ(SystemCodePageNumber(), 1251);
        EXPECT_EQ(FromUtf8("\u0418\u0432\u0430\u043d", TextEncoding::SystemCodePage), "\xC8\xE2\xE0\xED");
        EXPECT_EQ(ToUtf8("\xC8\xE2\xE0\xED", TextEncoding::SystemCodePage), "\u0418\u0432\u0430\u043d");
        // The first letter differs in case one way and the other four the opposite way, so folding
        // has to work from either side.
        EXPECT_TRUE(SameNameIgnoringCase("\xCF\xE8\xEB\xEE\xF2", "\xEF\xC8\xCB\xCE\xD2",
                                         TextEncoding::SystemCodePage));  // ПИЛОТ, пилот
    }
    CodePageScope polish("pl_PL.UTF-8");
    EXPECT_EQ(SystemCodePageNumber(), 1250);
    EXPECT_EQ(FromUtf8("\u0141ukasz \u017bak", TextEncoding::SystemCodePage), "\xA3ukasz \xAF" "ak");
    // Zero means that the locale's code page was accepted and nothing was declined.
    EXPECT_EQ(DeclinedSystemCodePage(), 0);
}

TEST(LocaleCodePage, MultiByteCodePageIsDeclinedForWindows1252) {
    CodePageScope japanese("ja_JP.UTF-8");
    EXPECT_EQ(SystemCodePageNumber(), 1252);
    // The number that was passed over stays available after the fallback, so a caller can tell
    // this case from a locale that really asks for 1252.
    EXPECT_EQ(DeclinedSystemCodePage(), 932);
    EXPECT_EQ(FromUtf8("\u00e9\u65e5", TextEncoding::SystemCodePage), "\xE9?");
}

TEST(SystemCodePageChoice, OffersTheSingleByteCodePagesOnly) {
    for (const int code_page : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        EXPECT_TRUE(IsOfferedCodePage(code_page)) << code_page;
    }
    // Starting from 1253 and not from the default 1252 makes a refused call that resets the choice
    // show up as a failure.
    CodePageScope greek(1253);
    // Besides the multi-byte code pages, the list has the DOS code page 437, UTF-8 as 65001, zero,
    // and the numbers just outside 1250 to 1258.
    for (const int code_page : {932, 936, 949, 950, 437, 65001, 0, 1249, 1259}) {
        EXPECT_FALSE(UseSystemCodePage(code_page)) << code_page;
        EXPECT_EQ(SystemCodePageNumber(), 1253) << code_page;
    }
}

// The locale comes from LC_ALL, else LC_CTYPE, else LANG, as the C library
// takes the one that decides the characters' encoding.
TEST(EnvironmentLocale, TakesTheFirstOfLcAllLcCtypeAndLang) {
    struct Saved {
        const char* name;
        // Without a value the variable was not set at all, which is different from being set to an
        // empty string and must be restored differently.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        // The text is copied because a later setenv or unsetenv may invalidate the pointer that
        // getenv returned.
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    // A null pointer removes the variable, while an empty string leaves it set but empty.
    const auto set = [](const char* all, const char* ctype, const char* lang) {
        const std::pair<const char*, const char*> values[] = {{"LC_ALL", all}, {"LC_CTYPE", ctype}, {"LANG", lang}};
        for (const auto& [name, value] : values) {
            if (value) setenv(name, value, 1); else unsetenv(name);
        }
    };
    set("ru_RU.UTF-8", "pl_PL.UTF-8", "de_DE.UTF-8");
    EXPECT_EQ(EnvironmentLocale(), "ru_RU.UTF-8");
    set("", "pl_PL.UTF-8", "de_DE.UTF-8");
    // LC_ALL is set but empty here, and it must be passed over just as if it were missing.
    EXPECT_EQ(EnvironmentLocale(), "pl_PL.UTF-8");
    set(nullptr, nullptr, "el_GR.UTF-8");
    EXPECT_EQ(EnvironmentLocale(), "el_GR.UTF-8");
    set(nullptr, nullptr, nullptr);
    EXPECT_EQ(EnvironmentLocale(), "");
    // The environment belongs to the whole process, so later tests would see the changes. The
    // checks above are EXPECT and not ASSERT, so a failing one still reaches this loop.
    for (const Saved& s : saved) {
        if (s.value) setenv(s.name, s.value->c_str(), 1); else unsetenv(s.name);
    }
}

}  // namespace
}  // namespace kestavon
#endif
