// Whole-text cases of setting one key: input bytes, one call, expected bytes.
#include "profile_index.h"
#include "profile_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestavon {
namespace {

// Pins down the exact bytes that result from setting keys in INI-style text, and what a lookup
// finds in such text. One table gives a text and a single SetProfileKey call. A second gives a
// series of calls, which go both through one ProfileIndex and through repeated SetProfileKey calls
// on a string, and both ways must end in the same bytes. The encoding usually comes from
// EncodingOf on the starting text, so a row chooses UTF-8 by beginning with a byte-order mark.
// Expected texts spell out each line ending, because keeping the endings is part of what is
// checked.
struct SpliceCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SpliceCase. A failing row is then reported by its name instead of a dump of the struct's
// bytes.
void PrintTo(const SpliceCase& c, std::ostream* out) { *out << c.name; }

class SetProfileKeyTest : public ::testing::TestWithParam<SpliceCase> {};

// The call edits its argument in place, so it works on a copy and c.before stays available for
// comparison. The return value must say whether the bytes changed, which is why it is checked
// against before != after and not against a column of its own.
TEST_P(SetProfileKeyTest, GivesExpectedBytes) {
    const SpliceCase& c = GetParam();
    std::string text = c.before;
    EXPECT_EQ(SetProfileKey(text, c.section, c.key, c.value, EncodingOf(c.before)), c.before != c.after);
    EXPECT_EQ(text, c.after);
}

// A replacement keeps all up to and including the equals sign and swaps what follows: "  aircraft
// = B17g" set to P38 gives "  aircraft =P38", so the blank after the sign goes with the old value.
// A new key goes after the last key of the first matching section, or right under its header if it
// has none. Added lines take the ending the text already uses, and CR LF if it has none:
// "[A]\rk=1" gains "\r[B]\rk=2\r", while "x=1" gains "\r\n[B]\r\nk=v\r\n".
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
    {"HashCommentThatLooksLikeAKeyIsNotAKey", "[A]\r\n#k=1\r\n", "A", "k", "2", "[A]\r\nk=2\r\n#k=1\r\n"},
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
    // The multiplication and division signs stand where a capital and a small
    // letter would, but have no letter case.
    {"SignsWithoutCaseAreNotFolded", "[\xD7]\r\nk=1\r\n", "\xF7", "k", "2", "[\xD7]\r\nk=1\r\n[\xF7]\r\nk=2\r\n"},
    {"SignsWithoutCaseAreNotFoldedInUtf8", "\xEF\xBB\xBF[\xC3\x97]\r\nk=1\r\n", "\xC3\xB7", "k", "2",
     "\xEF\xBB\xBF[\xC3\x97]\r\nk=1\r\n[\xC3\xB7]\r\nk=2\r\n"},
};

// The row name becomes part of the test name, so it must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SetProfileKeyTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Keys are stored in the order of the calls, not sorted, hence b, a, c. The second round asks for
// section "s" and must find [S], and its single blank must equal the blank stored after the equals
// sign. If blanks were trimmed on one side only, these calls would report a change.
TEST(SetProfileKeyRepeat, SameCallsInSameOrderLeaveTextUnchanged) {
    std::string text;
    const char* keys[] = {"b", "a", "c"};
    for (const char* key : keys) EXPECT_TRUE(SetProfileKey(text, "S", key, " ", TextEncoding::SystemCodePage));
    EXPECT_EQ(text, "[S]\r\nb= \r\na= \r\nc= \r\n");
    for (const char* key : keys) EXPECT_FALSE(SetProfileKey(text, "s", key, " ", TextEncoding::SystemCodePage));
    EXPECT_EQ(text, "[S]\r\nb= \r\na= \r\nc= \r\n");
}

// Runs of calls on one text, as a generation makes them: each call sees the
// ones before it, so the result is that of the same calls made one by one
// on the text as it then stands.
struct SetCall {
    const char* section;
    const char* key;
    const char* value;
    // Expected return value of this one call, judged against the text just before it. It can be
    // true for each call of a run that ends where it began.
    bool changes;
};

struct RunCase {
    const char* name;
    std::string before;
    std::vector<SetCall> calls;
    std::string after;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class SetProfileKeyRunTest : public ::testing::TestWithParam<RunCase> {};

// The index is built once and must keep its own record of sections and keys right after each
// insertion, while SetProfileKey gets the whole current string each time. Comparing both return
// values at each step shows which call first went wrong, not just that the final texts differ.
TEST_P(SetProfileKeyRunTest, GivesExpectedBytesInOneRunAndCallByCall) {
    const RunCase& c = GetParam();
    ProfileIndex run(c.before, EncodingOf(c.before));
    std::string one_by_one = c.before;
    for (const SetCall& call : c.calls) {
        EXPECT_EQ(run.Set(call.section, call.key, call.value), call.changes) << call.section << "/" << call.key;
        EXPECT_EQ(SetProfileKey(one_by_one, call.section, call.key, call.value, EncodingOf(c.before)),
                  call.changes);
    }
    EXPECT_EQ(run.Text(), c.after);
    // Changed compares the end with the start and does not count calls. In
    // SameKeyTwiceBackToItsValue k goes from 0 to 1 and back to 0: both calls return true, yet
    // Changed must be false.
    EXPECT_EQ(run.Changed(), c.before != c.after);
    EXPECT_EQ(one_by_one, c.after);
}

// In the first row j=2 is added after k=1, then "a"/"J" finds that new line and makes it j=3 with
// its spelling kept, m goes after j, and setting j to 3 again changes nothing. In
// LinesThatOnlyLookLikeHeaders the indented [B] does open a section, but " x[C]", "[D" and "; [E]"
// do not. The line j=1 below them therefore still belongs to B and becomes j=5, while D and E are
// created at the end.
const RunCase kRuns[] = {
    {"KeyAddedToASectionIsFoundAgain",
     "[A]\r\nk=1\r\n[B]\r\nx=1\r\n",
     {{"A", "j", "2", true}, {"a", "J", "3", true}, {"A", "m", "4", true}, {"A", "j", "3", false}},
     "[A]\r\nk=1\r\nj=3\r\nm=4\r\n[B]\r\nx=1\r\n"},
    {"SectionAddedAtTheEndIsWrittenAgain",
     "[A]\r\nk=1",
     {{"B", "x", "1", true}, {"A", "j", "2", true}, {"b", "y", "2", true}, {"C", "z", "3", true},
      {"B", "x", "9", true}},
     "[A]\r\nk=1\r\nj=2\r\n[B]\r\nx=9\r\ny=2\r\n[C]\r\nz=3\r\n"},
    {"SameNewKeyTwice", "", {{"S", "k", "1", true}, {"S", "K", "2", true}, {"s", "k", "2", false}},
     "[S]\r\nk=2\r\n"},
    {"SameKeyTwiceBackToItsValue", "[S]\r\nk=0\r\n", {{"S", "k", "1", true}, {"S", "k", "0", true}},
     "[S]\r\nk=0\r\n"},
    {"KeyAddedToTheFirstOfTwoSectionsIsFoundThere",
     "[A]\r\nx=1\r\n[B]\r\n[a]\r\nk=1\r\n",
     {{"A", "k", "2", true}, {"a", "K", "3", true}},
     "[A]\r\nx=1\r\nk=3\r\n[B]\r\n[a]\r\nk=1\r\n"},
    {"EmptyLastValueSetThenLinesAdded", "[A]\r\nk=",
     {{"A", "k", "v", true}, {"A", "j", "w", true}, {"B", "x", "y", true}},
     "[A]\r\nk=v\r\nj=w\r\n[B]\r\nx=y\r\n"},
    {"LinesThatOnlyLookLikeHeaders",
     "[A]\r\n  [B]\r\nk=1\r\n x[C]\r\n[D\r\nj=1\r\n; [E]\r\n",
     {{"B", "k", "2", true}, {"A", "k", "3", true}, {"D", "j", "4", true}, {"B", "j", "5", true},
      {"E", "e", "6", true}},
     "[A]\r\nk=3\r\n  [B]\r\nk=2\r\n x[C]\r\n[D\r\nj=5\r\n; [E]\r\n[D]\r\nj=4\r\n[E]\r\ne=6\r\n"},
    {"CarriageReturnsAlone", "[A]\rk=1\r[B]\rj=2",
     {{"A", "m", "1", true}, {"B", "n", "2", true}, {"C", "o", "3", true}},
     "[A]\rk=1\rm=1\r[B]\rj=2\rn=2\r[C]\ro=3\r"},
    {"AccentedNamesInUtf8",
     "\xEF\xBB\xBF[\xC3\x89t\xC3\xA9]\r\nk=1\r\n",
     {{"\xC3\xA9t\xC3\xA9", "K", "2", true}, {"\xC3\x89T\xC3\x89", "\xC3\xB1", "3", true},
      {"\xC3\xA9t\xC3\xA9", "\xC3\x91", "4", true}},
     "\xEF\xBB\xBF[\xC3\x89t\xC3\xA9]\r\nk=2\r\n\xC3\xB1=4\r\n"},
    {"AccentedSectionBeforeAnAsciiOne",
     "[\xC9T\xC9]\r\nk=1\r\n[A]\r\n[\xE9t\xE9]\r\nk=2\r\n",
     {{"\xE9t\xE9", "k", "3", true}, {"a", "k", "4", true}},
     "[\xC9T\xC9]\r\nk=3\r\n[A]\r\nk=4\r\n[\xE9t\xE9]\r\nk=2\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Runs, SetProfileKeyRunTest, ::testing::ValuesIn(kRuns),
                         [](const auto& row) { return std::string(row.param.name); });

// What a reader of campaign files finds with the same rules.
TEST(ProfileIndex, FindsTheValueInTheFirstSectionOfItsName) {
    // The text combines a byte-order mark, lines ended by a carriage return alone, blanks inside a
    // header and a second section whose name differs only in case.
    const std::string text = "\xEF\xBB\xBF[ Player ]\rskill = 2 \r[Other]\rx=1\r[player]\raircraft=P38\r";
    ProfileIndex index(text, EncodingOf(text));
    // Names are matched without their surrounding blanks, but the value comes back with its own:
    // all between the equals sign and the line end, here " 2 ".
    EXPECT_EQ(index.Value("PLAYER", "Skill"), " 2 ");
    // The key exists only in the later [player], and a lookup stops at the first section of that
    // name. This matches setting, which would add the key to the first section and leave the later
    // one alone.
    EXPECT_EQ(index.Value("Player", "aircraft"), std::nullopt);
    EXPECT_EQ(index.Value("Missing", "x"), std::nullopt);
    EXPECT_EQ(index.Value("other", "X"), "1");
    EXPECT_FALSE(index.Changed());
    EXPECT_EQ(index.Text(), text);
}

}  // namespace
}  // namespace kestavon
