// What became of one write of a profile file: the status, and for a failure
// the system error, the file or folder concerned, what stood in the way and,
// for refused input, which text was refused and why. The command that started the write turns
// it into a sentence for the user.
#pragma once

#include <filesystem>
#include <utility>

namespace kestavon {

enum class ProfileWriteStatus {
    Set,                    // the file now holds the value, and was rewritten for it
    Unchanged,              // the file already held the value; nothing was written
    RefusedInput,           // a name or value the file's lines cannot hold
    NotAFile,               // a folder, pipe, device or socket is at the path
    TemporaryFileInTheWay,  // the file's temporary file cannot be used: see `obstacle`
    ReadOnly,               // the file may not be written by this process
    Locked,                 // another writer kept the file past the wait
    UnsupportedEncoding,    // the file is UTF-16 text, which this writer does not edit
    TooLarge,               // the file is larger than any profile file; it is not read
    CannotRead,             // the file exists but could not be read
    CannotWrite,            // the file could not be created or replaced
};

// The text of a refused Set, and what is wrong with it.
enum class RefusedPart { None, Section, Key, Value };
enum class RefusedFlaw {
    None,
    Empty,            // a section or key name with nothing but blanks
    LineBreak,        // CR or LF
    NullCharacter,    // a zero character
    ClosingBracket,   // "]" in a section name
    EqualsSign,       // "=" in a key name
    ReadAsOtherLine,  // a key name starting with "[", ";" or "#"
    Unstorable,       // a character the file's encoding cannot store
};

struct ProfileWriteOutcome {
    ProfileWriteStatus status = ProfileWriteStatus::Set;
    int error = 0;               // the system error (an errno value), when there is one
    std::filesystem::path path;  // the file, or the folder when `in_folder`
    bool in_folder = false;      // the failure lies with the folder the file goes in
    // For TemporaryFileInTheWay, the temporary file: EACCES when it is
    // another user's, which this user may not open; EEXIST when it is not a
    // plain file of this program's.
    std::filesystem::path obstacle;
    RefusedPart refused_part = RefusedPart::None;
    RefusedFlaw refused_flaw = RefusedFlaw::None;

    bool stored() const {
        return status == ProfileWriteStatus::Set || status == ProfileWriteStatus::Unchanged;
    }

    static ProfileWriteOutcome Of(ProfileWriteStatus status, int error, std::filesystem::path path) {
        ProfileWriteOutcome outcome;
        outcome.status = status;
        outcome.error = error;
        outcome.path = std::move(path);
        return outcome;
    }

    static ProfileWriteOutcome InFolder(int error, std::filesystem::path folder) {
        ProfileWriteOutcome outcome = Of(ProfileWriteStatus::CannotWrite, error, std::move(folder));
        outcome.in_folder = true;
        return outcome;
    }

    static ProfileWriteOutcome InTheWay(int error, std::filesystem::path file, std::filesystem::path temporary) {
        ProfileWriteOutcome outcome = Of(ProfileWriteStatus::TemporaryFileInTheWay, error, std::move(file));
        outcome.obstacle = std::move(temporary);
        return outcome;
    }
};

}  // namespace kestavon
