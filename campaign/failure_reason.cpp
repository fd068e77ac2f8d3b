#include "failure_reason.h"

#include "not_a_file.h"
#include "player_text.h"
#include "profile_text.h"

#ifdef _WIN32
#include "program_files.h"
#endif

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kestavon {
namespace {

// Where a failure lies, as far as a sentence depends on it.
enum class Place {
    Any,
    File,
    Folder,
    FileAtFolder,  // the folder the file goes in is a file
    ProgramFiles,  // a folder in Program Files, where Windows lets only administrators write
};

// A sentence per failure: "%1" stands for the file or folder concerned,
// "%2" for the temporary file in the way, "%3" for what stands where the
// file should be, "%4" for the largest campaign file. The sentence for
// writing is about the file by its path; the one for reading, where a
// failure can happen in reading, is about "it" and ends the caller's
// sentence ("... cannot be opened: it does not exist."), so each language
// words it as a whole rather than from the other.
struct StatusSentence {
    ProfileWriteStatus status;
    int error;  // 0: any error
    Place place;
    std::string_view writing;
    std::string_view reading;  // kWritingOnly where reading never fails so
};

// The reading of a row whose failure only writing meets.
constexpr std::string_view kWritingOnly;

constexpr StatusSentence kSentences[] = {
    {ProfileWriteStatus::NotAFile, EISDIR, Place::Any,
     KESTAVON_TEXT("Kestavon", "%1 is a folder, not a file."),
     KESTAVON_TEXT("Kestavon", "it is a folder, not a file")},
    {ProfileWriteStatus::NotAFile, 0, Place::Any, KESTAVON_TEXT("Kestavon", "%1 is %3."),
     KESTAVON_TEXT("Kestavon", "it is %3")},
    {ProfileWriteStatus::ReadOnly, 0, Place::Any, KESTAVON_TEXT("Kestavon", "%1 is read-only."),
     kWritingOnly},
    {ProfileWriteStatus::Locked, 0, Place::Any,
     KESTAVON_TEXT("Kestavon", "%1 is being written by another program; try again when it has finished."),
     kWritingOnly},
    {ProfileWriteStatus::UnsupportedEncoding, 0, Place::Any,
     KESTAVON_TEXT("Kestavon",
                   "%1 is stored as UTF-16 text, which this program can neither read nor update."),
     KESTAVON_TEXT("Kestavon",
                   "it is stored as UTF-16 text, which this program can neither read nor update")},
    {ProfileWriteStatus::TooLarge, 0, Place::Any,
     KESTAVON_TEXT("Kestavon",
                   "%1 is larger than %4, far more than any campaign file holds, so it is neither read nor "
                   "updated."),
     KESTAVON_TEXT("Kestavon",
                   "it is larger than %4, far more than any campaign file holds, so it is neither read nor "
                   "updated")},
    {ProfileWriteStatus::TemporaryFileInTheWay, EACCES, Place::Any,
     KESTAVON_TEXT("Kestavon",
                   "%1 could not be written: %2 is in the way, a temporary file that a run of Kestavon by "
                   "another user left behind when it stopped unexpectedly, and you may not use it. "
                   "Delete %2, or ask that user or an administrator to, and try again."),
     kWritingOnly},
    {ProfileWriteStatus::TemporaryFileInTheWay, 0, Place::Any,
     KESTAVON_TEXT("Kestavon",
                   "%1 could not be written: %2, where the program keeps its temporary copy of the file, is "
                   "something it cannot use. Move %2 away and try again."),
     kWritingOnly},
    {ProfileWriteStatus::CannotWrite, 0, Place::FileAtFolder,
     KESTAVON_TEXT("Kestavon", "%1 is a file, not the folder that campaign files are written into."),
     kWritingOnly},
    {ProfileWriteStatus::CannotWrite, ENOENT, Place::Folder,
     KESTAVON_TEXT("Kestavon", "The folder %1 does not exist."), kWritingOnly},
    {ProfileWriteStatus::CannotWrite, ENOTDIR, Place::Folder,
     KESTAVON_TEXT("Kestavon", "The folder %1 does not exist."), kWritingOnly},
#ifdef _WIN32
    {ProfileWriteStatus::CannotWrite, EACCES, Place::ProgramFiles,
     KESTAVON_TEXT("Kestavon",
                   "You may not write in the folder %1: it lies in Program Files, where Windows lets only "
                   "administrators write. Choose a Campaigns folder that the simulator reads (Main › "
                   "Campaigns Folder...), start Kestavon as administrator, or give your Windows account "
                   "the right to write in that folder."),
     kWritingOnly},
#endif
    {ProfileWriteStatus::CannotWrite, EACCES, Place::Folder,
     KESTAVON_TEXT("Kestavon", "You may not write in the folder %1."), kWritingOnly},
    {ProfileWriteStatus::CannotWrite, EPERM, Place::Folder,
     KESTAVON_TEXT("Kestavon", "You may not write in the folder %1."), kWritingOnly},
    {ProfileWriteStatus::CannotWrite, EACCES, Place::File,
     KESTAVON_TEXT("Kestavon",
                   "%1 could not be written: the system did not let the program write it or give it its "
                   "permissions."),
     kWritingOnly},
    {ProfileWriteStatus::CannotWrite, EPERM, Place::File,
     KESTAVON_TEXT("Kestavon",
                   "%1 could not be written: the system did not let the program write it or give it its "
                   "permissions."),
     kWritingOnly},
    {ProfileWriteStatus::CannotWrite, ENOSPC, Place::Any,
     KESTAVON_TEXT("Kestavon", "The disk is full, so %1 could not be written."), kWritingOnly},
#ifdef EDQUOT
    {ProfileWriteStatus::CannotWrite, EDQUOT, Place::Any,
     KESTAVON_TEXT("Kestavon", "Your share of the disk is used up, so %1 could not be written."),
     kWritingOnly},
#endif
    {ProfileWriteStatus::CannotWrite, EFBIG, Place::Any,
     KESTAVON_TEXT("Kestavon", "%1 would be larger than this system lets a file grow."), kWritingOnly},
    {ProfileWriteStatus::CannotWrite, EROFS, Place::Any,
     KESTAVON_TEXT("Kestavon", "%1 is on a disk that may only be read."), kWritingOnly},
    {ProfileWriteStatus::CannotWrite, ENAMETOOLONG, Place::Any,
     KESTAVON_TEXT("Kestavon", "The name of %1 is longer than its disk allows."), kWritingOnly},
    {ProfileWriteStatus::CannotWrite, ENOLCK, Place::Any,
     KESTAVON_TEXT(
         "Kestavon",
         "%1 is on a disk that cannot lock files, so it was not written: another program could have "
         "written it at the same time."),
     kWritingOnly},
    {ProfileWriteStatus::CannotRead, ELOOP, Place::Any,
     KESTAVON_TEXT("Kestavon", "%1 is a symbolic link that leads round in a circle."),
     KESTAVON_TEXT("Kestavon", "it is a symbolic link that leads round in a circle")},
    {ProfileWriteStatus::CannotRead, EACCES, Place::Any, KESTAVON_TEXT("Kestavon", "You may not read %1."),
     KESTAVON_TEXT("Kestavon", "you may not read it")},
    {ProfileWriteStatus::CannotRead, ENOENT, Place::Any, KESTAVON_TEXT("Kestavon", "%1 does not exist."),
     KESTAVON_TEXT("Kestavon", "it does not exist")},
};

// Where the system's own words say what went wrong: "%5" stands for them.
constexpr std::string_view kNotWritten = KESTAVON_TEXT("Kestavon", "%1 could not be written: %5.");
constexpr std::string_view kNotRead = KESTAVON_TEXT("Kestavon", "%1 could not be read: %5.");
constexpr std::string_view kNotReadIt = KESTAVON_TEXT("Kestavon", "it could not be read: %5");

// Where the failure lies: for a folder that is no folder, what is there.
Place PlaceOf(const ProfileWriteOutcome& write) {
    if (!write.in_folder) return Place::File;
#ifdef _WIN32
    if (write.error == EACCES && InProgramFiles(write.path)) return Place::ProgramFiles;
#endif
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(write.path, error).type();
    return type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::directory ||
                   error
               ? Place::Folder
               : Place::FileAtFolder;
}

bool Fits(const StatusSentence& row, const ProfileWriteOutcome& write, Place place) {
    return row.status == write.status && (row.error == 0 || row.error == write.error) &&
           (row.place == Place::Any || row.place == place);
}

// What is wrong with a refused text, as the end of a sentence about it.
struct FlawWords {
    RefusedFlaw flaw;
    std::string_view words;
};

constexpr FlawWords kFlawWords[] = {
    {RefusedFlaw::Empty, KESTAVON_TEXT("Kestavon", "is empty")},
    {RefusedFlaw::LineBreak, KESTAVON_TEXT("Kestavon", "holds a line break")},
    {RefusedFlaw::NullCharacter, KESTAVON_TEXT("Kestavon", "holds a zero character")},
    {RefusedFlaw::ClosingBracket, KESTAVON_TEXT("Kestavon", "holds a \"]\"")},
    {RefusedFlaw::EqualsSign, KESTAVON_TEXT("Kestavon", "holds a \"=\"")},
    {RefusedFlaw::ReadAsOtherLine, KESTAVON_TEXT("Kestavon", "starts with \"[\", \";\" or \"#\"")},
    {RefusedFlaw::Unstorable, KESTAVON_TEXT("Kestavon", "holds characters that the file cannot store")},
};

std::string_view WordsOf(RefusedFlaw flaw) {
    for (const FlawWords& row : kFlawWords) {
        if (row.flaw == flaw) return row.words;
    }
    return KESTAVON_TEXT("Kestavon", "cannot be stored");
}

// The system's description of an error as the end of a sentence: starting
// in lower case, without the full stop or line ending some systems add.
std::string SystemWords(int error) {
    std::string text = std::generic_category().message(error);
    while (!text.empty() &&
           (text.back() == '.' || std::isspace(static_cast<unsigned char>(text.back())))) {
        text.pop_back();
    }
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// The sentence in the player's words with its marks filled in; "%1" is
// `subject`.
std::string Told(std::string_view sentence, const ProfileWriteOutcome& write, const std::string& subject) {
    const std::string largest = Filled(Words(KESTAVON_TEXT("Kestavon", "%1 MB")),
                                       {std::to_string(kLargestProfileFile / (1024 * 1024))});
    return Filled(Words(sentence), {subject, write.obstacle.u8string(), Words(NotAFileWords(write.error)),
                                    largest, SystemWords(write.error)});
}

// The refused text, on one line.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const char c : text) shown.push_back(c == '\r' || c == '\n' || c == '\0' ? ' ' : c);
    return shown;
}

std::string RefusedSentence(const CampaignWriteOutcome& outcome) {
    const ProfileWriteOutcome& write = outcome.write;
    const std::string_view subject = write.refused_part == RefusedPart::Section
                                         ? KESTAVON_TEXT("Kestavon", "section name")
                                     : write.refused_part == RefusedPart::Key
                                         ? KESTAVON_TEXT("Kestavon", "key name")
                                         : outcome.field;
    return Filled(Words(KESTAVON_TEXT("Kestavon", "The %1 \"%2\" %3.")),
                  {Words(subject), Shown(outcome.value), Words(WordsOf(write.refused_flaw))});
}

// The sentence for a failure of the file system in writing, about the file
// or folder at `path`.
std::string Sentence(const ProfileWriteOutcome& write, const std::string& path) {
    const Place place = PlaceOf(write);
    for (const StatusSentence& row : kSentences) {
        if (Fits(row, write, place)) return Told(row.writing, write, path);
    }
    return Told(write.status == ProfileWriteStatus::CannotRead ? kNotRead : kNotWritten, write, path);
}

// The sentence for a failure in reading, about "it".
std::string ReadingSentence(const ProfileWriteOutcome& read) {
    for (const StatusSentence& row : kSentences) {
        if (Fits(row, read, Place::File) && !row.reading.empty()) return Told(row.reading, read, {});
    }
    return Told(kNotReadIt, read, {});
}

}  // namespace

std::string FailureReason(const CampaignWriteOutcome& outcome) {
    const ProfileWriteOutcome& write = outcome.write;
    if (write.status == ProfileWriteStatus::RefusedInput) return RefusedSentence(outcome);
    return Sentence(write, write.path.u8string());
}

std::string ReadFailureReason(ProfileReadStatus status, const std::error_code& error) {
    ProfileWriteOutcome read;
    read.error = error.value();
    switch (status) {
        case ProfileReadStatus::CannotRead: read.status = ProfileWriteStatus::CannotRead; break;
        case ProfileReadStatus::NotAFile: read.status = ProfileWriteStatus::NotAFile; break;
        case ProfileReadStatus::TooLarge: read.status = ProfileWriteStatus::TooLarge; break;
        case ProfileReadStatus::UnsupportedEncoding:
            read.status = ProfileWriteStatus::UnsupportedEncoding;
            break;
        case ProfileReadStatus::Read:
            return Words(KESTAVON_TEXT("Kestavon", "it holds none of the keys of a campaign file"));
    }
    return ReadingSentence(read);
}

}  // namespace kestavon
