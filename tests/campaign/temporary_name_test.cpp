// The temporary file's name: the usual ".name.tmp" where it fits in the
// longest name a file system takes, and one of the same length limit for
// names near that limit. Checksums here were worked out by hand (64-bit
// FNV-1a over the name's units).
#include "temporary_name.h"

#include <gtest/gtest.h>

#include <string>

namespace kestavon {
namespace {

TEST(TemporaryName, UsualNameWhereItFits) {
    EXPECT_EQ(TemporaryName(std::string("bob.cmg")), ".bob.cmg.tmp");
    const std::string longest_usual(250, 'a');
    EXPECT_EQ(TemporaryName(longest_usual), "." + longest_usual + ".tmp");
    EXPECT_EQ(TemporaryName(u"bob.cmg"), u".bob.cmg.tmp");
}

struct LongNameCase {
    const char* name;
    std::string file;
    std::string temporary;
};

void PrintTo(const LongNameCase& c, std::ostream* out) { *out << c.name; }

class TemporaryNameOfLongNameTest : public ::testing::TestWithParam<LongNameCase> {};

// A name of 251 bytes or more keeps 233 bytes of its start, and within the
// 255-byte limit.
TEST_P(TemporaryNameOfLongNameTest, StaysWithinTheLimit) {
    const LongNameCase& c = GetParam();
    const std::string temporary = TemporaryName(c.file);
    EXPECT_EQ(temporary, c.temporary);
    EXPECT_LE(temporary.size(), 255u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemporaryNameOfLongNameTest,
    ::testing::Values(
        LongNameCase{"Bytes251", std::string(251, 'a'), "." + std::string(233, 'a') + "~032fd0337586c62a.tmp"},
        // The same start, another end: another name.
        LongNameCase{"Bytes251OtherEnd", std::string(250, 'a') + "b",
                     "." + std::string(233, 'a') + "~032fcf337586c477.tmp"},
        LongNameCase{"Bytes256", std::string(256, 'a'), "." + std::string(233, 'a') + "~fd2916200943d825.tmp"},
        // 126 two-byte letters: the cut falls between the two bytes of the
        // 117th, so it keeps 116.
        LongNameCase{"TwoByteLetters", [] {
                         std::string name;
                         for (int i = 0; i < 126; ++i) name += "\u00e9";
                         return name;
                     }(),
                     [] {
                         std::string name = ".";
                         for (int i = 0; i < 116; ++i) name += "\u00e9";
                         return name + "~d8d5a7f44c6e5b6d.tmp";
                     }()}),
    [](const auto& row) { return std::string(row.param.name); });

// On Windows names are counted in UTF-16 units, and a cut does not part the
// two halves of a character outside the Basic Multilingual Plane.
TEST(TemporaryName, Utf16NameIsCutBetweenCharacters) {
    std::u16string name;
    for (int i = 0; i < 127; ++i) name += u"\U0001F6E9";
    std::u16string expected = u".";
    for (int i = 0; i < 116; ++i) expected += u"\U0001F6E9";
    expected += u"~d27fe091d9feb427.tmp";
    EXPECT_EQ(TemporaryName(name), expected);
}

TEST(TemporaryName, SmallerLimitOfTheFileSystem) {
    EXPECT_EQ(TemporaryName(std::string(251, 'a'), 143), "." + std::string(121, 'a') + "~032fd0337586c62a.tmp");
}

}  // namespace
}  // namespace kestavon
