// Reading campaign files back: each file of the table, and the entry it gives.
#include "campaign_reader.h"

#include "campaign_file.h"
#include "code_page_scope.h"
#include "sample_entries.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include "socket_at.h"

#include <sys/stat.h>
#endif

namespace kestavon {
namespace {

using testing::EmptyEntry;
using testing::FilledEntry;
using testing::Fixture;
using testing::TemporaryFolder;
using testing::WriteBytes;

// The entry as one text, so that a failure shows every field.
std::string Describe(const CampaignEntry& entry) {
    std::ostringstream out;
    // Each item gets its own brackets, so {"a", "b"} prints as {[a][b]} and {"ab"} as {[ab]}. An
    // empty list prints as {}, while a list with one empty string prints as {[]}, and a failure
    // shows which of the two it was.
    const auto list = [&out](const std::vector<std::string>& items) {
        out << "{";
        for (const auto& item : items) out << "[" << item << "]";
        out << "}";
    };
    out << "campaign_name=[" << entry.campaign_name << "] allegiance=[" << entry.allegiance
        << "] next_campaign=[" << entry.next_campaign << "] aircraft=[" << entry.aircraft
        << "] skill=[" << entry.skill << "] pilots=";
    list(entry.pilot_names);
    out << " missions=";
    list(entry.mission_files);
    out << " save_as=[" << entry.save_as << "] owner=[" << entry.owner << "]";
    return out.str();
}

// Builds an expected entry from positional values, in the order Describe prints them. Seven of the
// nine are plain strings, so two swapped arguments still compile and only show up as a failed
// comparison.
CampaignEntry Entry(std::string campaign_name, std::string allegiance, std::string next_campaign,
                    std::string aircraft, std::string skill, std::vector<std::string> pilots,
                    std::vector<std::string> missions, std::string save_as, std::string owner) {
    return {std::move(campaign_name), std::move(allegiance), std::move(next_campaign),
            std::move(aircraft),      std::move(skill),      std::move(pilots),
            std::move(missions),      std::move(save_as),    std::move(owner)};
}

// One row of the table: the bytes to put on disk, the name to store them under, and the entry
// expected back. The file name is part of the input. In the rows built with Entry(), save_as is
// that name without .cmg in either case: BOB.CMG gives BOB, but bob.ini stays bob.ini.
struct ReadCase {
    const char* name;
    const char* file_name;
    // A std::string, because a row may hold zero bytes. Such a row has to pass its length too, as
    // ValueEndsAtAZeroByte does with 68; from the bare literal the string would end at the first
    // zero byte. The number has to change with the text.
    std::string bytes;
    CampaignEntry entry;
    // The bytes are read in the system's code page: on Windows this case
    // holds only where that is Windows-1252.
    bool needs_windows_1252 = false;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ReadCase. A
// failure then prints the row's name instead of a dump of the object.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadCampaignFileTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCampaignFileTest, GivesTheEntry) {
    const ReadCase& c = GetParam();
#ifdef _WIN32
    // GTEST_SKIP returns from the test body, so this has to come before any file is written or
    // checked.
    if (c.needs_windows_1252 && GetACP() != 1252) {
        GTEST_SKIP() << "the system code page is not Windows-1252";
    }
#endif
    TemporaryFolder folder;
    WriteBytes(folder / c.file_name, c.bytes);
    const CampaignReadOutcome outcome = ReadCampaignFile(folder / c.file_name);
    // A non-fatal check, so the entry is still compared and printed when the read reports failure.
    EXPECT_TRUE(outcome.read());
    EXPECT_EQ(Describe(outcome.entry), Describe(c.entry));
}

// Must stay above kCases, which copies it while both are initialized at start-up. The expected
// entry shows what is tolerated: blanks and capitals in section and key names do not matter, the
// missing pilot.1 leaves no gap between Ace and Zed, the empty mission.1 is left out, and neither
// SIDE nor mission.51 reaches the entry.
const std::string kHandEdited =
    "; campaign written by hand\n"
    "[campaign global info]\n"
    "  Allegiance =2\n"
    "SIDE=1\n"
    "next_campaign= \n"
    "\n"
    "[ PLAYER ]\n"
    "Aircraft=P51d\n"
    "skill=3\n"
    "# pilots: the second one was taken out\n"
    "[pilot.0]\n"
    "NAME=Ace\n"
    "[Pilot.2]\n"
    "name=Zed \n"
    "[campaign mission list]\n"
    "mission.0=a.mis\n"
    "mission.1=\n"
    "MISSION.2=c.mis\n"
    "mission.51=beyond.mis\n"
    "[Strings]\n"
    "\"campaign_name_string\"=Hand made\n"
    "[GENERATOR]\n"
    "owner=Kim\n";

// The quotes row shows how far unquoting goes: ""b"" loses one pair and gives "b", "c" and "d"
// loses its outermost quotes and gives c" and "d, while a lone ' or the unmatched "a.mis' stays
// whole. Blanks inside the quotes survive, as in " Kim ". In the zero byte row the value is cut
// before quotes are looked at, so the closing quote is gone and 'Kim keeps its opening one. The
// literal "a\xC3" "b" is split because a hex escape would otherwise take the b as another digit.
const ReadCase kCases[] = {
    {"GoldenFilled", "bob.cmg", Fixture("filled.cmg"), FilledEntry()},
    {"GoldenEmpty", "bob.cmg", Fixture("empty.cmg"), EmptyEntry()},
    {"HandEditedWithCommentsCaseAndBlanks", "hand.cmg", kHandEdited,
     Entry("Hand made", "2", "", "P51d", "3", {"Ace", "Zed"}, {"a.mis", "c.mis"}, "hand", "Kim")},
    {"OnlyTheFirstOccurrenceOfASectionCounts", "twice.cmg",
     "[Player]\r\naircraft=P38\r\n[generator]\r\nowner=Al\r\n[player]\r\naircraft=B17g\r\nskill=1\r\n",
     Entry("", "", "", "P38", "", {}, {}, "twice", "Al")},
    {"FirstOfTwoKeysCounts", "keys.cmg", "[Player]\r\nskill=1\r\nSkill=2\r\n",
     Entry("", "", "", "", "1", {}, {}, "keys", "")},
    {"EqualsSignsAndBracketsKeptInValues", "odd.cmg",
     "[Campaign Global Info]\r\nnext_campaign=  \r\n[Player]\r\naircraft=a=b [c]\r\nskill=7\r\n",
     Entry("", "", "", "a=b [c]", "7", {}, {}, "odd", "")},
    // Values as the simulator reads them: blanks around a value dropped, then
    // one pair of matching quotes, and a value ends at a zero byte.
    {"BlanksAroundValuesDropped", "blanks.cmg",
     "[Campaign Global Info]\r\nallegiance = 1\r\nnext_campaign=\t bob2 \t\r\n"
     "[Player]\r\nskill=2\t\r\naircraft= Spitfire MkI \r\n[Pilot.0]\r\nname=  \r\n[Pilot.1]\r\nname= Al  Bo \r\n",
     Entry("", "1", "bob2", "Spitfire MkI", "2", {"Al  Bo"}, {}, "blanks", "")},
    {"OnePairOfMatchingQuotesDropped", "quotes.cmg",
     "[Player]\r\nskill='2'\r\naircraft= \"P51d\" \r\n[strings]\r\n\"campaign_name_string\"=\"'Op' \"\r\n"
     "[Campaign Mission List]\r\nmission.0=''\r\nmission.1=\"a.mis'\r\nmission.2='\r\nmission.3=\"\"b\"\"\r\n"
     "mission.4=\"c\" and \"d\"\r\n[generator]\r\nowner=\" Kim \"\r\n",
     Entry("'Op' ", "", "", "P51d", "2", {}, {"\"a.mis'", "'", "\"b\"", "c\" and \"d"}, "quotes", " Kim ")},
    {"ValueEndsAtAZeroByte", "zero.cmg",
     std::string("[Player]\r\naircraft=Spit\0fire\r\nskill=\0 2\r\n[generator]\r\nowner='Kim\0'\r\n", 68),
     Entry("", "", "", "Spit", "", {}, {}, "zero", "'Kim")},
    {"Windows1252Decoded", "cp.cmg",
     "[strings]\r\n\"campaign_name_string\"=\x80 caf\xE9 \x93x\x94\r\n[generator]\r\nowner=\x81\x9F\r\n",
     Entry("\u20ac caf\u00e9 \u201cx\u201d", "", "", "", "", {}, {}, "cp", "\u0081\u0178"), true},
    {"LinesEndingInCarriageReturnAlone", "mac.cmg", "[Player]\raircraft=P38\rskill=1\r[Pilot.0]\rname=Al",
     Entry("", "", "", "P38", "1", {"Al"}, {}, "mac", "")},
    {"MalformedUtf8AfterByteOrderMark", "bad.cmg", "\xEF\xBB\xBF[generator]\r\nowner=a\xC3" "b\r\n",
     Entry("", "", "", "", "", {}, {}, "bad", "a?b")},
    {"Utf8WithByteOrderMark", "utf8.cmg",
     "\xEF\xBB\xBF[generator]\r\nowner=J\xC3\xBCrgen \xE2\x82\xAC\r\n",
     Entry("", "", "", "", "", {}, {}, "utf8", "J\u00fcrgen \u20ac")},
    {"ExtensionInCapitals", "BOB.CMG", "[generator]\r\nowner=x\r\n",
     Entry("", "", "", "", "", {}, {}, "BOB", "x")},
    {"OtherExtensionKeptInTheName", "bob.ini", "[generator]\r\nowner=x\r\n",
     Entry("", "", "", "", "", {}, {}, "bob.ini", "x")},
};

// The row's name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, ReadCampaignFileTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Every entry read back writes the file it was read from.
TEST(ReadCampaignFile, WrittenEntryReadsBackTheSame) {
    for (const CampaignEntry& entry : {FilledEntry(), EmptyEntry()}) {
        // A new folder each round, so the second entry cannot be compared with the file left by
        // the first.
        TemporaryFolder folder;
        // Zero means nothing was written, and reading back would then only add a misleading second
        // failure.
        ASSERT_NE(WriteCampaignFile(entry, folder / "bob.cmg"), 0);
        EXPECT_EQ(Describe(ReadCampaignFile(folder / "bob.cmg").entry), Describe(entry));
    }
}

#ifndef _WIN32
// A campaign written in a code page and opened again gives back every
// character: the reader decodes with the code page the writer used.
struct CodePageCase {
    const char* locale;
    std::string text;  // letters of the locale's code page
};

TEST(ReadCampaignFile, LettersOfTheCodePageReadBackTheSame) {
    // Each text has letters that Windows-1252 lacks, so a reader or writer that stayed with that
    // code page would not give the text back.
    const CodePageCase cases[] = {
        {"ru_RU.UTF-8", "\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432 \u0401\u0451 \u2116"},
        {"pl_PL.UTF-8", "\u0141ukasz \u017bak \u015a\u0107"},
        {"el_GR.UTF-8", "\u0386\u03bb\u03c6\u03b1 \u0385"},
        {"he_IL.UTF-8", "\u05d3\u05d5\u05d3 \u20aa"},
        {"vi_VN.UTF-8", "\u01a0\u01b0 \u0111 \u20ab"},
        {"th_TH.UTF-8", "\u0e01\u0e02"},
    };
    for (const CodePageCase& c : cases) {
        // Has to be a named variable: it must last over both the write and the read below. Its
        // destructor sets Windows-1252 again at the end of each round, also when the ASSERT leaves
        // the test early.
        testing::CodePageScope scope(c.locale);
        CampaignEntry entry = FilledEntry();
        entry.campaign_name = c.text;
        entry.pilot_names = {c.text, "Ace"};
        entry.owner = c.text;
        TemporaryFolder folder;
        // The locale is added to the message because all rounds share one test. A failure here
        // ends the test, so the locales after it are not tried.
        ASSERT_NE(WriteCampaignFile(entry, folder / "bob.cmg"), 0) << c.locale;
        EXPECT_EQ(Describe(ReadCampaignFile(folder / "bob.cmg").entry), Describe(entry)) << c.locale;
    }
}
#endif

// One way for a read to fail. make is a plain function pointer, so the lambdas in the table cannot
// capture anything and get the folder as their argument.
struct FailureCase {
    const char* name;
    // Makes the thing to open in the folder and gives its path.
    std::filesystem::path (*make)(const TemporaryFolder& folder);
    // Read does not mean success here: a file can be read in full and still hold no campaign key.
    // The last two rows expect this status while outcome.read() is false.
    ProfileReadStatus status;
    // Given without the final full stop, which the test adds.
    const char* reason;  // after "cannot be opened: "
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ReadCampaignFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReadCampaignFileFailureTest, SaysWhyNamingTheFile) {
    const FailureCase& c = GetParam();
    TemporaryFolder folder;
    // Called once and kept, since make also creates the thing on disk and the same path must
    // appear in the message.
    const std::filesystem::path path = c.make(folder);
    const CampaignReadOutcome outcome = ReadCampaignFile(path);
    EXPECT_FALSE(outcome.read());
    EXPECT_EQ(outcome.file, c.status);
    EXPECT_EQ(CampaignReadFailure(path, outcome),
              "The campaign file " + path.u8string() + " cannot be opened: " + c.reason + ".");
}

const FailureCase kFailures[] = {
    {"Missing", [](const TemporaryFolder& f) { return f / "gone.cmg"; },
     ProfileReadStatus::CannotRead, "it does not exist"},
    {"Folder",
     [](const TemporaryFolder& f) {
         std::filesystem::create_directory(f / "dir.cmg");
         return f / "dir.cmg";
     },
     ProfileReadStatus::NotAFile, "it is a folder, not a file"},
#ifndef _WIN32
    {"Device", [](const TemporaryFolder&) { return std::filesystem::path("/dev/null"); },
     ProfileReadStatus::NotAFile, "it is not a file but a device"},
    {"NamedPipe",
     [](const TemporaryFolder& f) {
         // Nobody writes to this pipe, and an ordinary blocking open for reading would wait for a
         // writer, so a reader that opened before checking the kind of file would hang the test.
         mkfifo((f / "pipe.cmg").c_str(), 0644);
         return f / "pipe.cmg";
     },
     ProfileReadStatus::NotAFile, "it is not a file but a named pipe"},
    {"Socket",
     [](const TemporaryFolder& f) {
         testing::MakeSocketAt(f / "socket.cmg");
         return f / "socket.cmg";
     },
     ProfileReadStatus::NotAFile, "it is not a file but a socket"},
#endif
    {"Utf16Text",
     [](const TemporaryFolder& f) {
         // The byte order mark FF FE and then [P] in two bytes a character, 2 + 6 = 8 bytes.
         // Without the length the string would end after three bytes, at the first zero.
         WriteBytes(f / "wide.cmg", std::string("\xFF\xFE[\0P\0]\0", 8));
         return f / "wide.cmg";
     },
     ProfileReadStatus::UnsupportedEncoding,
     "it is stored as UTF-16 text, which this program can neither read nor update"},
    {"LargerThanSixteenMegabytes",
     [](const TemporaryFolder& f) {
         // Starts as a file with a valid key, so that its size is the only reason left to refuse
         // it.
         WriteBytes(f / "big.cmg", "[Player]\r\nskill=1\r\n");
         // 16,777,217 bytes, one more than 16 MB. Growing the file this way fills the rest with
         // zero bytes without building them in memory.
         std::filesystem::resize_file(f / "big.cmg", 16u * 1024u * 1024u + 1u);
         return f / "big.cmg";
     },
     ProfileReadStatus::TooLarge,
     "it is larger than 16 MB, far more than any campaign file holds, so it is neither read nor updated"},
    {"NoCampaignKeys",
     [](const TemporaryFolder& f) {
         // Near misses on purpose: skill=1 appears once in a comment and once under Player2, and
         // neither may count as the key of the Player section.
         WriteBytes(f / "win.ini", "[Weather]\r\nclouds=low\r\n; skill=1\r\n[Player2]\r\nskill=1\r\n");
         return f / "win.ini";
     },
     ProfileReadStatus::Read, "it holds none of the keys of a campaign file"},
    {"EmptyFile",
     [](const TemporaryFolder& f) {
         WriteBytes(f / "empty.cmg", "");
         return f / "empty.cmg";
     },
     ProfileReadStatus::Read, "it holds none of the keys of a campaign file"},
};

// The prefix Files may be used again because the suite it belongs to is a different one.
INSTANTIATE_TEST_SUITE_P(Files, ReadCampaignFileFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kestavon
