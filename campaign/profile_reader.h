// Reading values from a profile (INI) file, found by the writer's rules.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kestavon {

enum class ProfileReadStatus {
    Read,
    CannotRead,  // missing, or refused by the system: see the error
    NotAFile,    // a folder, a device or a pipe, not a regular file
    TooLarge,    // larger than any profile file this program works with
};

// The largest file read: campaign files are a few kilobytes, and a file
// this size is something else picked by mistake.
inline constexpr std::uintmax_t kLargestProfileFile = 16u * 1024u * 1024u;

// A profile file read whole, once. Text is decoded from Windows-1252, or
// from UTF-8 when the file starts with the UTF-8 byte-order mark.
class ProfileReader {
public:
    explicit ProfileReader(const std::filesystem::path& path);

    ProfileReadStatus status() const { return status_; }
    // The system's error behind CannotRead.
    const std::error_code& error() const { return error_; }

    // The value of `key` in `section` as UTF-8 (see FindProfileValue for how
    // names are matched); nothing when the file has no such key. Names are
    // UTF-8.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

private:
    ProfileReadStatus status_ = ProfileReadStatus::Read;
    std::error_code error_;
    bool utf8_ = false;
    std::string text_;
};

}  // namespace kestavon
