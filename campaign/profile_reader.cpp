#include "profile_reader.h"

#include "atomic_file.h"
#include "not_a_file.h"
#include "profile_text.h"

namespace kestavon {

ProfileReader::ProfileReader(const std::filesystem::path& path) {
    std::error_code size_error;
    const std::uintmax_t size = std::filesystem::file_size(path, size_error);
    if (!size_error && size > kLargestProfileFile) {
        status_ = ProfileReadStatus::TooLarge;
        return;
    }
    const int read_error = ReadWholeFile(path, text_);
    if (read_error != 0) {
        status_ = IsNotAFile(read_error) ? ProfileReadStatus::NotAFile : ProfileReadStatus::CannotRead;
        error_ = std::error_code(read_error, std::generic_category());
    } else if (IsUtf16Text(text_)) {
        status_ = ProfileReadStatus::UnsupportedEncoding;
    }
    if (status_ != ProfileReadStatus::Read) {
        text_.clear();
        return;
    }
    encoding_ = EncodingOf(text_);
}

std::optional<std::string> ProfileReader::Value(std::string_view section,
                                                std::string_view key) const {
    const ProfileKeyPlace place =
        FindProfileKey(text_, FromUtf8(section, encoding_), FromUtf8(key, encoding_), encoding_);
    if (!place.key_found) return std::nullopt;
    return ToUtf8(std::string_view(text_).substr(place.value_begin, place.value_end - place.value_begin),
                  encoding_);
}

}  // namespace kestavon
