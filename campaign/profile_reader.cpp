#include "profile_reader.h"

#include "atomic_file.h"
#include "not_a_file.h"

#include <utility>

namespace kestavon {

ProfileReadStatus ReadProfileFile(const std::filesystem::path& path, std::string& bytes,
                                  std::error_code& error) {
    bytes.clear();
    if (IsLargerThanAnyProfile(path)) return ProfileReadStatus::TooLarge;
    if (const int read_error = ReadWholeFile(path, bytes); read_error != 0) {
        bytes.clear();
        error = std::error_code(read_error, std::generic_category());
        return IsNotAFile(read_error) ? ProfileReadStatus::NotAFile : ProfileReadStatus::CannotRead;
    }
    if (IsUtf16Text(bytes)) {
        bytes.clear();
        return ProfileReadStatus::UnsupportedEncoding;
    }
    return ProfileReadStatus::Read;
}

ProfileReader::ProfileReader(const std::filesystem::path& path) {
    std::string bytes;
    status_ = ReadProfileFile(path, bytes, error_);
    // A failed read leaves `bytes` empty, so the index is still built and look-ups find nothing.
    // The encoding must be taken before the move.
    encoding_ = EncodingOf(bytes);
    text_.emplace(std::move(bytes), encoding_);
}

ProfileReader::ProfileReader(std::string bytes) : encoding_(EncodingOf(bytes)) {
    text_.emplace(std::move(bytes), encoding_);
}

std::optional<std::string> ProfileReader::Value(std::string_view section, std::string_view key) {
    const std::optional<std::string_view> value =
        text_->Value(FromUtf8(section, encoding_), FromUtf8(key, encoding_));
    if (!value) return std::nullopt;
    return ToUtf8(ValueAsRead(*value), encoding_);
}

}  // namespace kestavon
