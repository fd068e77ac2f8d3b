#include "failure_reason.h"

#include "not_a_file.h"

#include <cerrno>
#include <string_view>
#include <system_error>

namespace kestavon {
namespace {

// Where a failure lies, as far as a sentence depends on it.
enum class Place { Any, File, Folder };

// A sentence per failure: "%1" stands for the file or folder concerned, "%2"
// for the temporary file in the way, "%3" for what stands where the file
// should be.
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
     "%1 is stored as UTF-16 text, which this program cannot update."},
    {ProfileWriteStatus::TooLarge, 0, Place::Any,
     "%1 is larger than 16 MB, far more than any campaign file holds, so it is not updated."},
    {ProfileWriteStatus::TemporaryFileInTheWay, EACCES, Place::Any,
     "%1 could not be written: %2 is in the way, a temporary file that a run of Kestavon by another "
     "user left behind when it stopped unexpectedly, and you may not use it. Delete %2, or ask that "
     "user or an administrator to, and try again."},
    {ProfileWriteStatus::TemporaryFileInTheWay, 0, Place::Any,
     "%1 could not be written: %2, where the program keeps its temporary copy of the file, is "
     "something it cannot use. Move %2 away and try again."},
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
};

bool Fits(const StatusSentence& row, const ProfileWriteOutcome& write) {
    const Place place = write.in_folder ? Place::Folder : Place::File;
    return row.status == write.status && (row.error == 0 || row.error == write.error) &&
           (row.place == Place::Any || row.place == place);
}

constexpr std::string_view kFlawWords[] = {
    "",                                                // None
    "is empty",                                        // Empty
    "holds a line break",                              // LineBreak
    "holds a zero character",                          // NullCharacter
    "holds a \"]\"",                                   // ClosingBracket
    "holds a \"=\"",                                   // EqualsSign
    "starts with \"[\", \";\" or \"#\"",               // ReadAsOtherLine
    "holds characters that the file cannot store",     // Unstorable
};

// The sentence with its marks filled in, in one pass, so that a path that
// itself holds "%2" stays as it is.
std::string Filled(std::string_view sentence, const ProfileWriteOutcome& write) {
    std::string text;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const char mark = at + 1 < sentence.size() && sentence[at] == '%' ? sentence[at + 1] : '\0';
        if (mark == '1') {
            text += write.path.u8string();
        } else if (mark == '2') {
            text += write.obstacle.u8string();
        } else if (mark == '3') {
            text += NotAFileWords(write.error);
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
           std::string(kFlawWords[static_cast<std::size_t>(write.refused_flaw)]) + ".";
}

}  // namespace

std::string FailureReason(const CampaignWriteOutcome& outcome) {
    const ProfileWriteOutcome& write = outcome.write;
    if (write.status == ProfileWriteStatus::RefusedInput) return RefusedSentence(outcome);
    for (const StatusSentence& row : kSentences) {
        if (Fits(row, write)) return Filled(row.sentence, write);
    }
    const std::string what = write.status == ProfileWriteStatus::CannotRead ? "read" : "written";
    return Filled("%1 could not be " + what + ": " + std::generic_category().message(write.error) + ".", write);
}

}  // namespace kestavon
