#include "failure_reason.h"

#include "not_a_file.h"

#include "profile_text.h"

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
};

// A sentence per failure, for writing and reading alike: "%1" stands for the
// file or folder concerned, "%2" for the temporary file in the way, "%3" for
// what stands where the file should be, "%4" for the largest campaign file.
// A reason for reading is the same sentence about "it".
struct StatusSentence {
    ProfileWriteStatus status;
    int error;  // 0: any error
    Place place;
    std::string_view sentence;
};

constexpr StatusSentence kSentences[] = {
    {ProfileWriteStatus::NotAFile, EISDIR, Place::Any, "%1 is a folder, not a file."},
    {ProfileWriteStatus::NotAFile, 0, Place::Any, "%1 is not a file but %3."},
    {ProfileWriteStatus::ReadOnly, 0, Place::Any, "%1 is read-only."},
    {ProfileWriteStatus::Locked, 0, Place::Any,
     "%1 is being written by another program; try again when it has finished."},
    {ProfileWriteStatus::UnsupportedEncoding, 0, Place::Any,
     "%1 is stored as UTF-16 text, which this program can neither read nor update."},
    {ProfileWriteStatus::TooLarge, 0, Place::Any,
     "%1 is larger than %4, far more than any campaign file holds, so it is neither read nor updated."},
    {ProfileWriteStatus::TemporaryFileInTheWay, EACCES, Place::Any,
     "%1 could not be written: %2 is in the way, a temporary file that a run of Kestavon by another "
     "user left behind when it stopped unexpectedly, and you may not use it. Delete %2, or ask that "
     "user or an administrator to, and try again."},
    {ProfileWriteStatus::TemporaryFileInTheWay, 0, Place::Any,
     "%1 could not be written: %2, where the program keeps its temporary copy of the file, is "
     "something it cannot use. Move %2 away and try again."},
    {ProfileWriteStatus::CannotWrite, 0, Place::FileAtFolder,
     "%1 is a file, not the folder that campaign files are written into."},
    {ProfileWriteStatus::CannotWrite, ENOENT, Place::Folder, "The folder %1 does not exist."},
    {ProfileWriteStatus::CannotWrite, ENOTDIR, Place::Folder, "The folder %1 does not exist."},
    {ProfileWriteStatus::CannotWrite, EACCES, Place::Folder, "You may not write in the folder %1."},
    {ProfileWriteStatus::CannotWrite, EPERM, Place::Folder, "You may not write in the folder %1."},
    {ProfileWriteStatus::CannotWrite, EACCES, Place::File,
     "%1 could not be written: the system did not let the program write it or give it its permissions."},
    {ProfileWriteStatus::CannotWrite, EPERM, Place::File,
     "%1 could not be written: the system did not let the program write it or give it its permissions."},
    {ProfileWriteStatus::CannotWrite, ENOSPC, Place::Any, "The disk is full, so %1 could not be written."},
#ifdef EDQUOT
    {ProfileWriteStatus::CannotWrite, EDQUOT, Place::Any,
     "Your share of the disk is used up, so %1 could not be written."},
#endif
    {ProfileWriteStatus::CannotWrite, EFBIG, Place::Any, "%1 would be larger than this system lets a file grow."},
    {ProfileWriteStatus::CannotWrite, EROFS, Place::Any, "%1 is on a disk that may only be read."},
    {ProfileWriteStatus::CannotWrite, ENAMETOOLONG, Place::Any,
     "The name of %1 is longer than its disk allows."},
    {ProfileWriteStatus::CannotWrite, ENOLCK, Place::Any,
     "%1 is on a disk that cannot lock files, so it was not written: another program could have "
     "written it at the same time."},
    {ProfileWriteStatus::CannotRead, ELOOP, Place::Any, "%1 is a symbolic link that leads round in a circle."},
    {ProfileWriteStatus::CannotRead, EACCES, Place::Any, "You may not read %1."},
    {ProfileWriteStatus::CannotRead, ENOENT, Place::Any, "%1 does not exist."},
};

// Where the failure lies: for a folder that is no folder, what is there.
Place PlaceOf(const ProfileWriteOutcome& write) {
    if (!write.in_folder) return Place::File;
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

struct FlawWords {
    RefusedFlaw flaw;
    std::string_view words;
};

constexpr FlawWords kFlawWords[] = {
    {RefusedFlaw::Empty, "is empty"},
    {RefusedFlaw::LineBreak, "holds a line break"},
    {RefusedFlaw::NullCharacter, "holds a zero character"},
    {RefusedFlaw::ClosingBracket, "holds a \"]\""},
    {RefusedFlaw::EqualsSign, "holds a \"=\""},
    {RefusedFlaw::ReadAsOtherLine, "starts with \"[\", \";\" or \"#\""},
    {RefusedFlaw::Unstorable, "holds characters that the file cannot store"},
};

std::string_view WordsOf(RefusedFlaw flaw) {
    for (const FlawWords& row : kFlawWords) {
        if (row.flaw == flaw) return row.words;
    }
    return "cannot be stored";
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

// The sentence with its marks filled in, in one pass, so that a path that
// itself holds "%2" stays as it is; "%1" is `subject`.
std::string Filled(std::string_view sentence, const ProfileWriteOutcome& write, const std::string& subject) {
    std::string text;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const char mark = at + 1 < sentence.size() && sentence[at] == '%' ? sentence[at + 1] : '\0';
        if (mark == '1') {
            text += subject;
        } else if (mark == '2') {
            text += write.obstacle.u8string();
        } else if (mark == '3') {
            text += NotAFileWords(write.error);
        } else if (mark == '4') {
            text += std::to_string(kLargestProfileFile / (1024 * 1024)) + " MB";
        } else {
            text += sentence[at];
            continue;
        }
        ++at;
    }
    return text;
}

// The refused text, on one line.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const char c : text) shown.push_back(c == '\r' || c == '\n' || c == '\0' ? ' ' : c);
    return shown;
}

std::string RefusedSentence(const CampaignWriteOutcome& outcome) {
    const ProfileWriteOutcome& write = outcome.write;
    std::string subject = write.refused_part == RefusedPart::Section ? "section name"
                          : write.refused_part == RefusedPart::Key   ? "key name"
                                                                     : std::string(outcome.field);
    return "The " + subject + " \"" + Shown(outcome.value) + "\" " +
           std::string(WordsOf(write.refused_flaw)) + ".";
}

// The sentence for a failure of the file system, about `subject`.
std::string Sentence(const ProfileWriteOutcome& write, const std::string& subject) {
    const Place place = PlaceOf(write);
    for (const StatusSentence& row : kSentences) {
        if (Fits(row, write, place)) return Filled(row.sentence, write, subject);
    }
    const std::string what = write.status == ProfileWriteStatus::CannotRead ? "read" : "written";
    return Filled("%1 could not be " + what + ": " + SystemWords(write.error) + ".", write, subject);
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
        case ProfileReadStatus::Read: return "it holds none of the keys of a campaign file";
    }
    std::string reason = Sentence(read, "it");
    reason.pop_back();  // the full stop: the reason ends a sentence of the caller's
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

}  // namespace kestavon
