#include "profile_text.h"

#include <cstdint>
#include <cstring>
#include <system_error>


namespace kestavon {
namespace {

constexpr std::string_view kNewFileLineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t ContentStart(std::string_view text, std::size_t begin) {
    if (begin == 0 && text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        return kUtf8ByteOrderMark.size();
    }
    return begin;
}

// The first CR or LF at or after `from`, or the text's size. Eight bytes
// are looked at a time: finding line ends is most of the work on a large
// file, and lines are too short for a library search to pay.
std::size_t LineBreakAt(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const auto holds = [](std::uint64_t word, char byte) {
        const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(byte));
        return ((x - kOnes) & ~x & kHighBits) != 0;
    };
    for (; from + 8 <= text.size(); from += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + from, sizeof word);
        if (holds(word, '\n') || holds(word, '\r')) break;
    }
    while (from < text.size() && text[from] != '\n' && text[from] != '\r') ++from;
    return from;
}

}  // namespace

TextEncoding EncodingOf(std::string_view text) {
    return ContentStart(text, 0) > 0 ? TextEncoding::Utf8 : TextEncoding::SystemCodePage;
}

bool IsUtf16Text(std::string_view text) {
    return text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF";
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view ValueAsRead(std::string_view value) {
    value = TrimBlanks(value.substr(0, value.find('\0')));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

ProfileLine ReadProfileLine(std::string_view text, std::size_t begin, bool keys_wanted) {
    ProfileLine line;
    // The line ends at the first LF or CR; a CR right before an LF belongs
    // to the same line ending.
    const std::size_t end = LineBreakAt(text, begin);
    line.content_end = end;
    line.end = end == text.size() ? end : end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++line.end;

    const std::size_t start = begin == 0 ? ContentStart(text, 0) : begin;
    std::size_t first = start;
    while (first < line.content_end && IsBlank(text[first])) ++first;
    if (first >= line.content_end) return line;
    const char lead = text[first];
    if (lead == ';' || lead == '#') return line;
    if (lead == '[') {
        const std::size_t close = text.substr(0, line.content_end).find(']', first);
        if (close != std::string_view::npos) {
            line.kind = ProfileLineKind::Header;
            line.name = TrimBlanks(text.substr(first + 1, close - first - 1));
        }
        return line;
    }
    if (!keys_wanted) return line;
    const std::string_view content = text.substr(first, line.content_end - first);
    const std::size_t equals = content.find('=');
    if (equals != std::string_view::npos) {
        const std::string_view name = TrimBlanks(content.substr(0, equals));
        if (!name.empty()) {
            line.kind = ProfileLineKind::Key;
            line.name = name;
            line.value_begin = first + equals + 1;
        }
    }
    return line;
}

std::vector<std::size_t> HeaderLines(std::string_view text) {
    std::vector<std::size_t> headers;
    const std::size_t content_start = ContentStart(text, 0);
    // A header's "[" is the first non-blank character of its line; "[" is
    // rare elsewhere, so the search goes from one "[" to the next.
    for (std::size_t from = content_start; from < text.size();) {
        const void* found = std::memchr(text.data() + from, '[', text.size() - from);
        if (found == nullptr) break;
        const std::size_t bracket = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        std::size_t first = bracket;
        while (first > content_start && IsBlank(text[first - 1])) --first;
        if (first > content_start && text[first - 1] != '\n' && text[first - 1] != '\r') {
            from = bracket + 1;  // not at the start of its line
            continue;
        }
        const std::size_t line_start = first == content_start ? 0 : first;
        const ProfileLine line = ReadProfileLine(text, line_start, false);
        if (line.kind == ProfileLineKind::Header) headers.push_back(line_start);
        from = line.end;  // a line holds one header at most
    }
    return headers;
}

std::string_view LineEndingOf(std::string_view text) {
    const std::size_t first = LineBreakAt(text, 0);
    if (first == text.size()) return kNewFileLineEnd;
    if (text[first] == '\n') return "\n";
    return text.substr(first + 1, 1) == "\n" ? "\r\n" : "\r";
}

bool EndsAtLineStart(std::string_view text) {
    return text.size() == ContentStart(text, 0) || text.back() == '\n' || text.back() == '\r';
}

bool IsLargerThanAnyProfile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size > kLargestProfileFile;
}

}  // namespace kestavon
