#include "profile_reader.h"

#include "atomic_file.h"
#include "not_a_file.h"

#include <utility>

namespace kestavon {
namespace {

// A value as the platform's profile reader gives it, from the bytes after
// its key line's "=".
std::string_view AsThePlatformReadsIt(std::string_view value) {
    value = TrimBlanks(value.substr(0, value.find('\0')));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

ProfileReader::ProfileReader(const std::filesystem::path& path) {
    std::string bytes;
    if (IsLargerThanAnyProfile(path)) {
        status_ = ProfileReadStatus::TooLarge;
    } else if (const int read_error = ReadWholeFile(path, bytes); read_error != 0) {
        status_ = IsNotAFile(read_error) ? ProfileReadStatus::NotAFile : ProfileReadStatus::CannotRead;
        error_ = std::error_code(read_error, std::generic_category());
    } else if (IsUtf16Text(bytes)) {
        status_ = ProfileReadStatus::UnsupportedEncoding;
    }
    if (status_ != ProfileReadStatus::Read) bytes.clear();
    encoding_ = EncodingOf(bytes);
    text_.emplace(std::move(bytes), encoding_);
}

std::optional<std::string> ProfileReader::Value(std::string_view section, std::string_view key) {
    const std::optional<std::string_view> value =
        text_->Value(FromUtf8(section, encoding_), FromUtf8(key, encoding_));
    if (!value) return std::nullopt;
    return ToUtf8(AsThePlatformReadsIt(*value), encoding_);
}

}  // namespace kestavon
