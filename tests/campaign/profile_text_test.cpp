// Whole-text cases of setting one key: input bytes, one call, expected bytes.
#include "profile_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kestavon {
namespace {

struct SpliceCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

void PrintTo(const SpliceCase& c, std::ostream* out) { *out << c.name; }

class SetProfileKeyTest : public ::testing::TestWithParam<SpliceCase> {};

TEST_P(SetProfileKeyTest, GivesExpectedBytes) {
    const SpliceCase& c = GetParam();
    std::string text = c.before;
    EXPECT_EQ(SetProfileKey(text, c.section, c.key, c.value, EncodingOf(c.before)), c.before != c.after);
    EXPECT_EQ(text, c.after);
}

const SpliceCase kCases[] = {
    {"EmptyText", "", "Player", "skill", "2", "[Player]\r\nskill=2\r\n"},
    {"NewSectionGoesAtTheEnd", "[A]\r\nk=1\r\n", "B", "k", "2", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n"},
    {"NewKeyAfterLastKeyOfSection", "[A]\r\nk=1\r\n[B]\r\nk=1\r\n", "A", "j", "2",
     "[A]\r\nk=1\r\nj=2\r\n[B]\r\nk=1\r\n"},
    {"SectionMatchIgnoresCase", "[player]\r\naircraft=P38\r\n", "Player", "skill", "1",
     "[player]\r\naircraft=P38\r\nskill=1\r\n"},
    {"KeyReplacedInPlace", "[A]\r\nk=old\r\nj=2\r\n", "A", "k", "new", "[A]\r\nk=new\r\nj=2\r\n"},
    {"KeyMatchIgnoresCaseAndKeepsItsSpelling", "[A]\r\nKEY=1\r\n", "a", "key", "2", "[A]\r\nKEY=2\r\n"},
    {"BlanksAroundNamesAreFound", "[ Player ]\r\n  aircraft = B17g\r\n", "Player", "aircraft", "P38",
     "[ Player ]\r\n  aircraft =P38\r\n"},
    {"SingleSpaceValue", "", "A", "next_campaign", " ", "[A]\r\nnext_campaign= \r\n"},
    {"EmptyValue", "[A]\r\nk=1\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
    {"QuotedKeyKeepsItsQuotes", "", "strings", "\"campaign_name_string\"", "Op",
     "[strings]\r\n\"campaign_name_string\"=Op\r\n"},
    {"ForeignLinesAndLfEndingsSurvive", "; by hand\n[A]\n\nk=1\nnoise\n[B]\r\n", "A", "j", "2",
     "; by hand\n[A]\n\nk=1\nj=2\nnoise\n[B]\r\n"},
    {"LfFileGetsLfSection", "[A]\nk=1\n", "B", "k", "2", "[A]\nk=1\n[B]\nk=2\n"},
    {"CrOnlyLinesKeyReplaced", "[A]\rk=1\rj=2\r", "A", "k", "3", "[A]\rk=3\rj=2\r"},
    {"CrOnlyLinesKeyAddedInSection", "[A]\rk=1\r[B]\rj=2\r", "A", "j", "3",
     "[A]\rk=1\rj=3\r[B]\rj=2\r"},
    {"CrOnlyLinesSectionAdded", "[A]\rk=1", "B", "k", "2", "[A]\rk=1\r[B]\rk=2\r"},
    {"CommentThatLooksLikeAKeyIsNotAKey", "[A]\r\n;k=1\r\n", "A", "k", "2", "[A]\r\nk=2\r\n;k=1\r\n"},
    {"KeyGoesRightUnderAHeaderWithoutKeys", "[A]\r\n\r\n[B]\r\n", "A", "k", "1",
     "[A]\r\nk=1\r\n\r\n[B]\r\n"},
    {"LastLineWithoutEndingGetsOneBeforeAKey", "[A]\r\nk=1", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n"},
    {"LastLineWithoutEndingGetsOneBeforeASection", "x=1", "B", "k", "v", "x=1\r\n[B]\r\nk=v\r\n"},
    {"HeaderAtEndWithoutLineEnding", "[A]", "A", "k", "1", "[A]\r\nk=1\r\n"},
    {"LoneCarriageReturnAtEndEndsTheLine", "[A]\r\nk=1\r", "A", "j", "2", "[A]\r\nk=1\rj=2\r\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "2", "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
    {"ByteOrderMarkAloneGetsNoEmptyLine", "\xEF\xBB\xBF", "A", "k", "1", "\xEF\xBB\xBF[A]\r\nk=1\r\n"},
    {"Utf8FileMatchesAccentedNamesIgnoringCase", "\xEF\xBB\xBF[\xC3\x89T\xC3\x89]\r\nk=1\r\n",
     "\xC3\xA9t\xC3\xA9", "k", "caf\xC3\xA9", "\xEF\xBB\xBF[\xC3\x89T\xC3\x89]\r\nk=caf\xC3\xA9\r\n"},
    {"GivenNamesAreTrimmed", "[Player]\r\nskill=1\r\n", " Player\t", "skill ", "2",
     "[Player]\r\nskill=2\r\n"},
    {"TrimmedNamesAreWrittenTrimmed", "", " Player ", " skill ", "2", "[Player]\r\nskill=2\r\n"},
    {"KeysBeforeAnySectionBelongToNone", "k=1\r\n[A]\r\n", "A", "k", "2", "k=1\r\n[A]\r\nk=2\r\n"},
    {"DuplicateSectionKeyOnlyInLaterOneIsAddedToFirst", "[s]\r\na=1\r\n[t]\r\nx=1\r\n[s]\r\nb=2\r\n", "s",
     "b", "3", "[s]\r\na=1\r\nb=3\r\n[t]\r\nx=1\r\n[s]\r\nb=2\r\n"},
    {"DuplicateSectionNewKeyGoesToFirst", "[A]\r\nx=1\r\n[B]\r\n[a]\r\nk=1\r\n", "A", "j", "3",
     "[A]\r\nx=1\r\nj=3\r\n[B]\r\n[a]\r\nk=1\r\n"},
    {"FirstOfDuplicateKeysIsSet", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\nk=2\r\n"},
    {"ValueWithEqualsSignAndBrackets", "", "A", "k", "a=b [c]", "[A]\r\nk=a=b [c]\r\n"},
    {"AccentedNamesMatchIgnoringCase", "[\xC9T\xC9]\r\n", "\xE9t\xE9", "k", "1", "[\xC9T\xC9]\r\nk=1\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SetProfileKeyTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SetProfileKeyRepeat, SameCallsInSameOrderLeaveTextUnchanged) {
    std::string text;
    const char* keys[] = {"b", "a", "c"};
    for (const char* key : keys) EXPECT_TRUE(SetProfileKey(text, "S", key, " ", TextEncoding::SystemCodePage));
    EXPECT_EQ(text, "[S]\r\nb= \r\na= \r\nc= \r\n");
    for (const char* key : keys) EXPECT_FALSE(SetProfileKey(text, "s", key, " ", TextEncoding::SystemCodePage));
    EXPECT_EQ(text, "[S]\r\nb= \r\na= \r\nc= \r\n");
}

// What a reader of campaign files finds with the same rules.
TEST(FindProfileKey, FindsTheValueInTheFirstSectionOfItsName) {
    const std::string text = "\xEF\xBB\xBF[ Player ]\rskill = 2 \r[Other]\rx=1\r[player]\raircraft=P38\r";
    const ProfileKeyPlace skill = FindProfileKey(text, "PLAYER", "Skill", EncodingOf(text));
    ASSERT_TRUE(skill.key_found);
    EXPECT_EQ(text.substr(skill.value_begin, skill.value_end - skill.value_begin), " 2 ");

    const ProfileKeyPlace aircraft = FindProfileKey(text, "Player", "aircraft", EncodingOf(text));
    EXPECT_TRUE(aircraft.section_found);
    EXPECT_FALSE(aircraft.key_found);
    EXPECT_EQ(aircraft.insert_at, text.find("[Other]"));

    EXPECT_FALSE(FindProfileKey(text, "Missing", "x", EncodingOf(text)).section_found);
}

}  // namespace
}  // namespace kestavon
