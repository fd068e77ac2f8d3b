#include "failure_reason.h"

#include <cerrno>
#include <string_view>
#include <system_error>

namespace kestavon {
namespace {

// A sentence per failure; "%1" stands for the file or folder concerned.
struct StatusSentence {
    ProfileWriteStatus status;
    int error;  // 0: any error
    std::string_view sentence;
};

constexpr StatusSentence kSentences[] = {
    {ProfileWriteStatus::NotAFile, EISDIR, "%1 is a folder, not a file."},
    {ProfileWriteStatus::NotAFile, 0, "%1 is not a file but a device or a named pipe."},
    {ProfileWriteStatus::ReadOnly, 0, "%1 is read-only."},
    {ProfileWriteStatus::Locked, 0,
     "%1 is being written by another program; try again when it has finished."},
    {ProfileWriteStatus::UnsupportedEncoding, 0,
     "%1 is stored as UTF-16 text, which this program cannot update."},
    {ProfileWriteStatus::TooLarge, 0,
     "%1 is larger than 16 MB, far more than any campaign file holds, so it is not updated."},
    {ProfileWriteStatus::CannotWrite, ENOENT, "The folder %1 does not exist."},
    {ProfileWriteStatus::CannotWrite, ENOTDIR, "The folder %1 does not exist."},
    {ProfileWriteStatus::CannotWrite, EACCES, "You may not write in the folder %1."},
    {ProfileWriteStatus::CannotWrite, EPERM, "You may not write in the folder %1."},
    {ProfileWriteStatus::CannotWrite, ENOSPC, "The disk is full, so %1 could not be written."},
    {ProfileWriteStatus::CannotWrite, EFBIG, "%1 would be larger than this system lets a file grow."},
    {ProfileWriteStatus::CannotWrite, EROFS, "%1 is on a disk that may only be read."},
    {ProfileWriteStatus::CannotWrite, EEXIST,
     "Something that is not a file stands at %1, where the program writes its temporary file."},
    {ProfileWriteStatus::CannotRead, ELOOP, "%1 is a symbolic link that leads round in a circle."},
    {ProfileWriteStatus::CannotRead, EACCES, "You may not read %1."},
};

constexpr std::string_view kFlawWords[] = {
    "",                                                // None
    "is empty",                                        // Empty
    "holds a line break",                              // LineBreak
    "holds a zero character",                          // NullCharacter
    "holds a \"]\"",                                   // ClosingBracket
    "holds a \"=\"",                                   // EqualsSign
    "starts with \"[\", \";\" or \"#\"",               // ReadAsOtherLine
};

std::string WithPath(std::string_view sentence, const std::filesystem::path& path) {
    std::string text(sentence);
    const std::size_t mark = text.find("%1");
    if (mark != std::string::npos) text.replace(mark, 2, path.u8string());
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
        if (row.status == write.status && (row.error == 0 || row.error == write.error)) {
            return WithPath(row.sentence, write.path);
        }
    }
    const std::string what = write.status == ProfileWriteStatus::CannotRead ? "read" : "written";
    return WithPath("%1 could not be " + what + ": " + std::generic_category().message(write.error) + ".",
                    write.path);
}

}  // namespace kestavon
