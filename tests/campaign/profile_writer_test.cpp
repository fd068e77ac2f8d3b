// The writer against real files: creation, failures root meets too, refused
// input, the stored encoding and what an update keeps.
#include "profile_writer.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

#ifndef _WIN32
#include "file_size_limit.h"

#include <sys/stat.h>
#endif

namespace kestavon {
namespace {

using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

// Drives the profile writer against files in a temporary folder and checks both the reported
// outcome and the bytes on disk. SetProfileString gives a status with details, WriteProfileString
// reduces the same work to a number that is 0 on failure, and ProfileFile collects several Set
// calls that reach the disk only with Save. Most tests start from the text below, whose comment
// line and existing key show whether an update keeps what it was not asked to change. Folder
// listings are compared as well, so that a forgotten temporary file fails the test.
constexpr char kExisting[] = "; kept\r\n[Player]\r\naircraft=P38\r\n";

TEST(WriteProfileString, CreatesMissingFile) {
    TemporaryFolder folder;
    EXPECT_NE(WriteProfileString("Player", "skill", "2", folder / "new.cmg"), 0);
    EXPECT_EQ(ReadBytes(folder / "new.cmg"), "[Player]\r\nskill=2\r\n");
    EXPECT_EQ(folder.Listing(), "new.cmg\n");
}

TEST(WriteProfileString, MissingFolderCreatesNothing) {
    TemporaryFolder folder;
    // The Campaigns folder is deliberately not created. The outcome must name that folder, not the
    // file, as the thing that is missing, and the empty listing at the end shows that the writer
    // did not create it.
    const auto path = folder / "Campaigns" / "new.cmg";
    const ProfileWriteOutcome outcome = SetProfileString("Player", "skill", "2", path);
    EXPECT_EQ(outcome.status, ProfileWriteStatus::CannotWrite);
    EXPECT_EQ(outcome.error, ENOENT);
    EXPECT_EQ(outcome.path, folder / "Campaigns");
    EXPECT_EQ(WriteProfileString("Player", "skill", "2", path), 0);
    EXPECT_EQ(folder.Listing(), "");
}

TEST(WriteProfileString, PathThatIsAFolderFails) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "taken.cmg");
    const ProfileWriteOutcome outcome = SetProfileString("Player", "skill", "2", folder / "taken.cmg");
    EXPECT_EQ(outcome.status, ProfileWriteStatus::NotAFile);
    EXPECT_EQ(outcome.error, EISDIR);
    EXPECT_EQ(outcome.path, folder / "taken.cmg");
    // A folder in the file's place must stay as it was, with nothing written inside it either.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "taken.cmg"));
    EXPECT_EQ(folder.Listing(), "taken.cmg\n");
}

#ifndef _WIN32
using testing::FileSizeLimit;

TEST(WriteProfileString, WriteCutShortBySizeLimitLeavesOldFile) {
    TemporaryFolder folder;
    const auto path = folder / "old.cmg";
    WriteBytes(path, kExisting);
    ProfileWriteOutcome outcome;
    {
        // The limit is the old file's own length: 32 bytes, sizeof less the terminating zero. The
        // updated text needs 9 more for "skill=2\r\n", so the write breaks off near its end, and
        // the old file must still be whole. The inner block keeps the limit object alive for this
        // call only.
        FileSizeLimit limit(sizeof kExisting - 1);
        outcome = SetProfileString("Player", "skill", "2", path);
    }
    EXPECT_EQ(outcome.status, ProfileWriteStatus::CannotWrite);
    EXPECT_EQ(outcome.error, EFBIG);
    EXPECT_EQ(ReadBytes(path), kExisting);
    EXPECT_EQ(folder.Listing(), "old.cmg\n");
}

TEST(WriteProfileString, UpdateKeepsOtherLinesAndPermissions) {
    TemporaryFolder folder;
    const auto path = folder / "old.cmg";
    WriteBytes(path, kExisting);
    // 0640 differs from the 0644 a new file gets under the common umask of 022. If the update put
    // a fresh file in place without copying the old mode, the check below would notice.
    std::filesystem::permissions(path, std::filesystem::perms(0640));

    // The section is found despite its lower-case spelling and its header stays [Player], while
    // the new key is written as spelled in the call, Skill.
    EXPECT_NE(WriteProfileString("player", "Skill", "3", path), 0);
    EXPECT_EQ(ReadBytes(path), "; kept\r\n[Player]\r\naircraft=P38\r\nSkill=3\r\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(folder.Listing(), "old.cmg\n");
}

TEST(WriteProfileString, NewFileGetsUsualPermissions) {
    TemporaryFolder folder;
    // With this umask a file created with mode 0666 ends up as 0644, whatever mask the test run
    // was started with.
    const mode_t mask = umask(022);
    EXPECT_NE(WriteProfileString("A", "k", "v", folder / "new.cmg"), 0);
    // The umask belongs to the whole process, so it is put back for the tests that run after this
    // one.
    umask(mask);
    EXPECT_EQ(std::filesystem::status(folder / "new.cmg").permissions(), std::filesystem::perms(0644));
}

TEST(WriteProfileString, SameValueDoesNotRewriteTheFile) {
    TemporaryFolder folder;
    const auto path = folder / "old.cmg";
    WriteBytes(path, kExisting);
    // The word struct is needed here because stat is also the name of the function called below.
    // The inode number tells whether the path still leads to the same file: replacing the file by
    // renaming another over it would give a different number even with equal bytes.
    struct stat before {};
    stat(path.c_str(), &before);

    EXPECT_EQ(SetProfileString("Player", "aircraft", "P38", path).status, ProfileWriteStatus::Unchanged);
    struct stat after {};
    stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadBytes(path), kExisting);
}
#endif

TEST(WriteProfileString, StoresWindows1252) {
    TemporaryFolder folder;
    const auto path = folder / "text.cmg";
    // Characters that Windows-1252 has become one byte each: U+00FC is FC, U+00A9 is A9 and U+20AC
    // is 80. The two Japanese characters have no place in it and become one question mark each,
    // not one for each UTF-8 byte.
    EXPECT_NE(WriteProfileString("Pilot.0", "name", "J\u00fcrgen \u00a9 \u20ac \u65e5\u672c", path), 0);
    EXPECT_EQ(ReadBytes(path), "[Pilot.0]\r\nname=J\xFCrgen \xA9 \x80 ??\r\n");
    // The stored name is found again from its UTF-8 spelling, in either case.
    EXPECT_NE(WriteProfileString("PILOT.0", "NAME", "\u00c9mile", path), 0);
    EXPECT_EQ(ReadBytes(path), "[Pilot.0]\r\nname=\xC9mile\r\n");
}

TEST(WriteProfileString, FileWithUtf8ByteOrderMarkIsWrittenInUtf8) {
    TemporaryFolder folder;
    const auto path = folder / "utf8.cmg";
    WriteBytes(path, "\xEF\xBB\xBF[Pilot.0]\r\nname=x\r\n");
    EXPECT_NE(WriteProfileString("Pilot.0", "name", "caf\u00e9", path), 0);
    // U+0141 does not exist in Windows-1252 and would be lost there. Stored as C5 81, it shows
    // that the byte-order mark decides the encoding for a newly added section too.
    EXPECT_NE(WriteProfileString("Pilot.1", "name", "\u0141ukasz", path), 0);
    EXPECT_EQ(ReadBytes(path),
              "\xEF\xBB\xBF[Pilot.0]\r\nname=caf\xC3\xA9\r\n[Pilot.1]\r\nname=\xC5\x81ukasz\r\n");
}

TEST(WriteProfileString, Utf16FileIsRefusedAndKept) {
    TemporaryFolder folder;
    const auto path = folder / "utf16.cmg";
    // The length must be given because the text contains zero bytes; without it the string would
    // end after the opening bracket. It is 2 bytes of byte-order mark plus 5 characters of 2 bytes
    // each, 12 in all.
    const std::string utf16("\xFF\xFE[\0A\0]\0\r\0\n\0", 12);
    WriteBytes(path, utf16);
    const ProfileWriteOutcome outcome = SetProfileString("A", "k", "v", path);
    EXPECT_EQ(outcome.status, ProfileWriteStatus::UnsupportedEncoding);
    EXPECT_EQ(outcome.path, path);
    EXPECT_EQ(ReadBytes(path), utf16);
    EXPECT_EQ(folder.Listing(), "utf16.cmg\n");
}

TEST(WriteProfileString, MalformedUtf8BecomesQuestionMarks) {
    TemporaryFolder folder;
    // The literal is split because a hex escape takes in all hex digits that follow, and "\xC3b"
    // would be read as one escape. C3 announces a second byte, but b cannot be one, so only C3 is
    // replaced and b survives. FF never occurs in UTF-8 and is replaced as well, which gives
    // "a?b?".
    EXPECT_NE(WriteProfileString("A", "k", "a\xC3" "b\xFF", folder / "f.cmg"), 0);
    EXPECT_EQ(ReadBytes(folder / "f.cmg"), "[A]\r\nk=a?b?\r\n");
}

TEST(ProfileFile, RunOfSetsIsStoredOnceWithEachSeeingTheOnesBefore) {
    TemporaryFolder folder;
    const auto path = folder / "old.cmg";
    WriteBytes(path, kExisting);
    ProfileFile file(path);
    EXPECT_EQ(file.Set("Player", "skill", "1").status, ProfileWriteStatus::Set);
    EXPECT_EQ(file.Set("PLAYER", "SKILL", "2").status, ProfileWriteStatus::Set);
    EXPECT_EQ(file.Set("Player", "skill", "2").status, ProfileWriteStatus::Unchanged);
    // A refused call only affects itself: the changes set before it stay pending, and Save still
    // stores them.
    EXPECT_EQ(file.Set("Player", "bad\n", "2").status, ProfileWriteStatus::RefusedInput);
    EXPECT_EQ(ReadBytes(path), kExisting);  // nothing stored before Save
    EXPECT_EQ(file.Save().status, ProfileWriteStatus::Set);
    EXPECT_EQ(ReadBytes(path), "; kept\r\n[Player]\r\naircraft=P38\r\nskill=2\r\n");
    // The first Save used up the pending changes, so a second one has nothing to store and reports
    // Unchanged.
    EXPECT_EQ(file.Save().status, ProfileWriteStatus::Unchanged);
}

// Each run reads the file afresh, and stores its texts in the encoding the
// file has then: here another program gave it a byte-order mark in between.
TEST(ProfileFile, NextRunStoresInTheEncodingTheFileHasThen) {
    TemporaryFolder folder;
    const auto path = folder / "old.cmg";
    ProfileFile file(path);
    EXPECT_EQ(file.Set("A", "k", "1").status, ProfileWriteStatus::Set);
    EXPECT_EQ(file.Save().status, ProfileWriteStatus::Set);
    // The file now starts with a mark it did not have when the first run read it. If the second
    // run went on with the remembered text or encoding, the mark would be lost or the accented
    // letter stored as the single byte E9 instead of C3 A9.
    WriteBytes(path, "\xEF\xBB\xBF" + ReadBytes(path));
    EXPECT_EQ(file.Set("A", "k", "\u00e9").status, ProfileWriteStatus::Set);
    EXPECT_EQ(file.Save().status, ProfileWriteStatus::Set);
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF[A]\r\nk=\xC3\xA9\r\n");
}

TEST(ProfileFile, FileLargerThanAnyProfileIsRefusedUnread) {
    TemporaryFolder folder;
    const auto path = folder / "big.cmg";
    WriteBytes(path, kExisting);
    // One byte over the limit of 16 MiB, 16777217 in all. Growing the file this way fills the new
    // part with zero bytes, so no large text has to be built.
    std::filesystem::resize_file(path, 16u * 1024u * 1024u + 1u);
    ProfileFile file(path);
    const ProfileWriteOutcome outcome = file.Set("Player", "skill", "2");
    EXPECT_EQ(outcome.status, ProfileWriteStatus::TooLarge);
    EXPECT_EQ(outcome.path, path);
    EXPECT_EQ(folder.Listing(), "big.cmg\n");  // not held: no temporary file beside it
    // Save repeats the reason for the refusal; reporting Unchanged here would hide from the caller
    // that the change was lost.
    EXPECT_EQ(file.Save().status, ProfileWriteStatus::TooLarge);
    EXPECT_EQ(std::filesystem::file_size(path), 16u * 1024u * 1024u + 1u);

    // Exactly 16 MiB is still accepted. The added line makes the result longer than that, so the
    // limit applies to the file as it is read and not to what is written. The earlier ProfileFile
    // is still alive here and must not keep this writer out.
    std::filesystem::resize_file(path, 16u * 1024u * 1024u);
    EXPECT_EQ(SetProfileString("Player", "skill", "2", path).status, ProfileWriteStatus::Set);
}

TEST(ProfileFile, NothingSetCreatesNoFile) {
    TemporaryFolder folder;
    ProfileFile file(folder / "new.cmg");
    // The empty key is refused, so no change is pending and Save must not create an empty file.
    EXPECT_EQ(file.Set("A", "", "v").status, ProfileWriteStatus::RefusedInput);
    EXPECT_EQ(file.Save().status, ProfileWriteStatus::Unchanged);
    EXPECT_EQ(folder.Listing(), "");
}

TEST(ProfileFile, HeldFileMakesASecondWriterGiveUpAfterItsWait) {
    TemporaryFolder folder;
    const auto path = folder / "old.cmg";
    WriteBytes(path, kExisting);
    ProfileFile first(path);
    EXPECT_EQ(first.Set("Player", "skill", "1").status, ProfileWriteStatus::Set);
    {
        // The short wait keeps the test quick, as the first writer cannot let go while this thread
        // is waiting here. The outcome then names the profile itself, not any helper file.
        ProfileFile second(path, std::chrono::milliseconds(100));
        const ProfileWriteOutcome outcome = second.Set("Player", "skill", "2");
        EXPECT_EQ(outcome.status, ProfileWriteStatus::Locked);
        EXPECT_EQ(outcome.path, path);
    }
    EXPECT_EQ(first.Save().status, ProfileWriteStatus::Set);
    // The first writer object still exists, so this succeeds only because Save released the file.
    // The new value replaces P38 in its line, and skill=1 from the first writer must still be
    // there.
    EXPECT_EQ(SetProfileString("Player", "aircraft", "B17", path).status, ProfileWriteStatus::Set);
    EXPECT_EQ(ReadBytes(path), "; kept\r\n[Player]\r\naircraft=B17\r\nskill=1\r\n");
    EXPECT_EQ(folder.Listing(), "old.cmg\n");
}

TEST(ProfileFile, TemporaryFileLeftByACrashIsTakenOver) {
    TemporaryFolder folder;
    const auto path = folder / "old.cmg";
    WriteBytes(path, kExisting);
    // The name is the profile's own with a dot in front and .tmp behind. The content stops in the
    // middle of a header, so a writer that took the leftover for the profile would lose the
    // aircraft line. The result must come from old.cmg, and the leftover must be gone afterwards.
    WriteBytes(folder / ".old.cmg.tmp", "; kept\r\n[Pla");
    EXPECT_EQ(WriteProfileString("Player", "skill", "2", path), 1);
    EXPECT_EQ(ReadBytes(path), "; kept\r\n[Player]\r\naircraft=P38\r\nskill=2\r\n");
    EXPECT_EQ(folder.Listing(), "old.cmg\n");
}

// A failure to read stays with the object: Set and Save both give the same reason, so a caller
// that looks only at the result of Save still learns of it.
TEST(ProfileFile, UnreadableFileRefusesEverySetAndSave) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "taken.cmg");
    ProfileFile file(folder / "taken.cmg");
    EXPECT_EQ(file.Set("A", "k", "v").status, ProfileWriteStatus::NotAFile);
    EXPECT_EQ(file.Save().status, ProfileWriteStatus::NotAFile);
}

// The texts are std::string and not character pointers so that a row can contain a zero byte. The
// last two fields say which argument is refused and why, and both must match the outcome.
struct RefusedCase {
    const char* name;
    std::string section;
    std::string key;
    std::string value;
    RefusedPart part;
    RefusedFlaw flaw;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedInputTest : public ::testing::TestWithParam<RefusedCase> {};

// Each row goes through both entry points, since WriteProfileString can only answer 0 where
// SetProfileString names the part and the flaw. The bytes and the listing are checked after both
// calls.
TEST_P(RefusedInputTest, LeavesFileUntouched) {
    const RefusedCase& c = GetParam();
    TemporaryFolder folder;
    const auto path = folder / "old.cmg";
    WriteBytes(path, kExisting);
    const ProfileWriteOutcome outcome = SetProfileString(c.section, c.key, c.value, path);
    EXPECT_EQ(outcome.status, ProfileWriteStatus::RefusedInput);
    EXPECT_EQ(outcome.refused_part, c.part);
    EXPECT_EQ(outcome.refused_flaw, c.flaw);
    EXPECT_EQ(WriteProfileString(c.section, c.key, c.value, path), 0);
    EXPECT_EQ(ReadBytes(path), kExisting);
    EXPECT_EQ(folder.Listing(), "old.cmg\n");
}

// What the writer stores as it is given, however odd.
struct StoredCase {
    const char* name;
    std::string section;
    std::string key;
    std::string value;
    // Only what is added after the starting text. This works because Player is the last section
    // there and aircraft its last line, so a new key and a new section both land at the very end.
    std::string bytes;
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class StoredInputTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredInputTest, IsStoredAsGiven) {
    const StoredCase& c = GetParam();
    TemporaryFolder folder;
    const auto path = folder / "old.cmg";
    WriteBytes(path, kExisting);
    EXPECT_EQ(SetProfileString(c.section, c.key, c.value, path).status, ProfileWriteStatus::Set);
    EXPECT_EQ(ReadBytes(path), std::string(kExisting) + c.bytes);
}

// A value may contain brackets, semicolons, equals signs and quotes, because all after the first
// equals sign of a line belongs to it. An opening bracket in a section name is allowed too: "[x"
// is stored as "[[x]".
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredInputTest,
    ::testing::Values(
        StoredCase{"EmptyValue", "Player", "skill", "", "skill=\r\n"},
        StoredCase{"SingleSpaceValue", "Player", "skill", " ", "skill= \r\n"},
        StoredCase{"ValueThatLooksLikeLines", "Player", "skill", "; [x] =#", "skill=; [x] =#\r\n"},
        StoredCase{"QuotedKeyAndValue", "Player", "\"k\"", "'v'", "\"k\"='v'\r\n"},
        StoredCase{"SectionWithOpeningBracket", "[x", "k", "v", "[[x]\r\nk=v\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Names are judged without their outer blanks, so " \t" counts as empty and " #x" as a comment,
// but a carriage return at the end is a line break and not a blank. The full-width bracket and
// equals sign are refused like the ASCII ones, which Windows' best-fit conversion to a one-byte
// code page can turn them into. A value with a line break could open a section of its own, as
// "P38\r\n[Evil]" would. In "P3\08" the octal escape ends before the 8, so the text has 4 bytes
// with a zero in third place.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInputTest,
    ::testing::Values(
        RefusedCase{"EmptySection", "", "k", "v", RefusedPart::Section, RefusedFlaw::Empty},
        RefusedCase{"BlankSection", " \t", "k", "v", RefusedPart::Section, RefusedFlaw::Empty},
        RefusedCase{"EmptyKey", "Player", "", "v", RefusedPart::Key, RefusedFlaw::Empty},
        RefusedCase{"BlankKey", "Player", "  ", "v", RefusedPart::Key, RefusedFlaw::Empty},
        RefusedCase{"SectionWithLineFeed", "Pla\nyer", "k", "v", RefusedPart::Section, RefusedFlaw::LineBreak},
        RefusedCase{"SectionWithCarriageReturn", "Player\r", "k", "v", RefusedPart::Section,
                    RefusedFlaw::LineBreak},
        RefusedCase{"SectionWithClosingBracket", "Pla]yer", "k", "v", RefusedPart::Section,
                    RefusedFlaw::ClosingBracket},
        RefusedCase{"SectionWithFullWidthBracket", "Pla\uff3dyer", "k", "v", RefusedPart::Section,
                    RefusedFlaw::ClosingBracket},
        RefusedCase{"KeyWithEqualsSign", "Player", "a=b", "v", RefusedPart::Key, RefusedFlaw::EqualsSign},
        RefusedCase{"KeyWithFullWidthEqualsSign", "Player", "a\uff1db", "v", RefusedPart::Key,
                    RefusedFlaw::EqualsSign},
        RefusedCase{"KeyWithLineFeed", "Player", "a\nb", "v", RefusedPart::Key, RefusedFlaw::LineBreak},
        RefusedCase{"KeyWithZero", "Player", std::string("a\0b", 3), "v", RefusedPart::Key,
                    RefusedFlaw::NullCharacter},
        RefusedCase{"KeyReadAsHeader", "Player", "[x]", "v", RefusedPart::Key, RefusedFlaw::ReadAsOtherLine},
        RefusedCase{"KeyReadAsComment", "Player", ";x", "v", RefusedPart::Key, RefusedFlaw::ReadAsOtherLine},
        RefusedCase{"KeyReadAsHashComment", "Player", " #x", "v", RefusedPart::Key,
                    RefusedFlaw::ReadAsOtherLine},
        RefusedCase{"ValueWithLineBreak", "Player", "aircraft", "P38\r\n[Evil]", RefusedPart::Value,
                    RefusedFlaw::LineBreak},
        RefusedCase{"ValueWithCarriageReturn", "Player", "aircraft", "P38\r", RefusedPart::Value,
                    RefusedFlaw::LineBreak},
        RefusedCase{"ValueWithZero", "Player", "aircraft", std::string("P3\08", 4), RefusedPart::Value,
                    RefusedFlaw::NullCharacter}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kestavon
