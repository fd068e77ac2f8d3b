#include "profile_reader.h"

#include "atomic_file.h"
#include "codepage.h"
#include "profile_text.h"

namespace kestavon {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ProfileReader::ProfileReader(const std::filesystem::path& path) {
    const std::filesystem::file_status file = std::filesystem::status(path, error_);
    if (file.type() == std::filesystem::file_type::not_found && !error_) {
        error_ = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (error_) {
        status_ = ProfileReadStatus::CannotRead;
        return;
    }
    if (file.type() != std::filesystem::file_type::regular) {
        status_ = ProfileReadStatus::NotAFile;
        return;
    }
    std::error_code size_error;
    const std::uintmax_t size = std::filesystem::file_size(path, size_error);
    if (!size_error && size > kLargestProfileFile) {
        status_ = ProfileReadStatus::TooLarge;
        return;
    }
    const int read_error = ReadWholeFile(path, text_);
    if (read_error != 0) {
        error_ = std::error_code(read_error, std::generic_category());
        status_ = ProfileReadStatus::CannotRead;
        text_.clear();
        return;
    }
    utf8_ = std::string_view(text_).substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark;
}

std::optional<std::string> ProfileReader::Value(std::string_view section,
                                                std::string_view key) const {
    if (utf8_) {
        const auto value = FindProfileValue(text_, section, key);
        if (!value) return std::nullopt;
        return std::string(*value);
    }
    const auto value = FindProfileValue(text_, Utf8ToWindows1252(section), Utf8ToWindows1252(key));
    if (!value) return std::nullopt;
    return Windows1252ToUtf8(*value);
}

}  // namespace kestavon
