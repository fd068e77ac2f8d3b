#include "file_identity.h"

#include "letter_case.h"
#include "utf8.h"

#include <system_error>

namespace kestavon {
namespace {

std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

}  // namespace

std::string FoldedFileName(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(name, pos);
        if (cp == kMalformedUtf8) {
            folded.append(name.substr(start, pos - start));
        } else {
            AppendUtf8(folded, FoldCase(cp));
        }
    }
    return folded;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error)) {
        return std::filesystem::equivalent(a, b, error) && !error;
    }
#ifdef _WIN32
    return FoldedFileName(Absolute(a).u8string()) == FoldedFileName(Absolute(b).u8string());
#else
    return Absolute(a) == Absolute(b);
#endif
}

}  // namespace kestavon
