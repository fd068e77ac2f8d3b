// Reading values from a profile (INI) file, found by the writer's rules.
#pragma once

#include "codepage.h"

#include <cstdint>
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

// The largest file read: campaign files are a few kilobytes, and a file
// this size is something else picked by mistake.
inline constexpr std::uintmax_t kLargestProfileFile = 16u * 1024u * 1024u;

// A profile file read whole, once. Its text is in the system code page, or
// in UTF-8 when it starts with the UTF-8 byte-order mark (see
// profile_text.h); values come out as UTF-8.
class ProfileReader {
public:
    explicit ProfileReader(const std::filesystem::path& path);

    ProfileReadStatus status() const { return status_; }
    // The system's error behind CannotRead and NotAFile.
    const std::error_code& error() const { return error_; }

    // The value of `key` in `section`, found as FindProfileKey finds it;
    // nothing when the file has no such key. Names are UTF-8.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

private:
    ProfileReadStatus status_ = ProfileReadStatus::Read;
    std::error_code error_;
    TextEncoding encoding_ = TextEncoding::SystemCodePage;
    std::string text_;
};

}  // namespace kestavon
