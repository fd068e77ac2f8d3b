// Reading values from a profile (INI) file.
#pragma once

#include "codepage.h"
#include "profile_index.h"
#include "profile_text.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kestavon {

enum class ProfileReadStatus {
    Read,
    CannotRead,           // missing, or refused by the system: see the error
    NotAFile,             // a folder, a pipe, a socket or a device: see the error
    TooLarge,             // larger than any profile file this program works with
    UnsupportedEncoding,  // UTF-16 text, in which none of its lines can be found
};

// Reads the profile file at `path` whole into `bytes`: Read, or why not,
// with the system's error behind CannotRead and NotAFile in `error`.
ProfileReadStatus ReadProfileFile(const std::filesystem::path& path, std::string& bytes,
                                  std::error_code& error);

// A profile file read whole, once. Its text is in the system code page, or
// in UTF-8 when it starts with the UTF-8 byte-order mark; its sections and
// keys are found by the writer's rules (see profile_text.h), but a value is
// read as the platform's profile reader reads it, which the simulator uses:
// - it ends at a zero character, if it holds one;
// - the blanks (spaces and tabs) around it are dropped;
// - then one pair of matching quotes around it, ' or ", is dropped.
// Values come out as UTF-8.
class ProfileReader {
public:
    explicit ProfileReader(const std::filesystem::path& path);
    // The file's bytes, read already (see ReadProfileFile).
    explicit ProfileReader(std::string bytes);

    ProfileReadStatus status() const { return status_; }
    // The system's error behind CannotRead and NotAFile.
    const std::error_code& error() const { return error_; }

    // The value of `key` in `section`; nothing when the file has no such
    // key. Names are UTF-8.
    std::optional<std::string> Value(std::string_view section, std::string_view key);

private:
    ProfileReadStatus status_ = ProfileReadStatus::Read;
    std::error_code error_;
    TextEncoding encoding_ = TextEncoding::SystemCodePage;
    std::optional<ProfileIndex> text_;
};

}  // namespace kestavon
