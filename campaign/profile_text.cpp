#include "profile_text.h"

#include <cstdint>
#include <cstring>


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

// The line ending that lines added to `text` get: that of its first line.
std::string_view LineEndOf(std::string_view text) {
    const std::size_t first = text.find_first_of("\r\n");
    if (first == std::string_view::npos) return kNewFileLineEnd;
    if (text[first] == '\n') return "\n";
    return text.substr(first + 1, 1) == "\n" ? "\r\n" : "\r";
}

// What goes before text added at `position` so that it starts on a line of
// its own: nothing at the start or after a complete line, a line ending
// after an open one.
std::string_view LineBreakBefore(std::string_view text, std::size_t position) {
    if (position == ContentStart(text, 0)) return {};
    if (text[position - 1] == '\n' || text[position - 1] == '\r') return {};
    return LineEndOf(text);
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
        const std::size_t close = text.find(']', first);
        if (close < line.content_end) {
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

ProfileKeyPlace FindProfileKey(std::string_view text, std::string_view section, std::string_view key,
                               TextEncoding encoding) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    ProfileKeyPlace place;
    for (std::size_t begin = 0; begin < text.size();) {
        const ProfileLine line = ReadProfileLine(text, begin, place.section_found);
        begin = line.end;
        if (line.kind == ProfileLineKind::Header) {
            if (place.section_found) break;  // the end of the section's first occurrence
            if (SameNameIgnoringCase(line.name, section, encoding)) {
                place.section_found = true;
                place.insert_at = line.end;
            }
        } else if (line.kind == ProfileLineKind::Key) {
            if (SameNameIgnoringCase(line.name, key, encoding)) {
                place.key_found = true;
                place.value_begin = line.value_begin;
                place.value_end = line.content_end;
                return place;
            }
            place.insert_at = line.end;
        }
    }
    return place;
}

bool SetProfileKey(std::string& text, std::string_view section, std::string_view key,
                   std::string_view value, TextEncoding encoding) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    const ProfileKeyPlace place = FindProfileKey(text, section, key, encoding);
    if (place.key_found) {
        const std::size_t length = place.value_end - place.value_begin;
        if (std::string_view(text).substr(place.value_begin, length) == value) return false;
        text.replace(place.value_begin, length, value);
        return true;
    }

    const std::string_view line_end = LineEndOf(text);
    const std::size_t insert_at = place.section_found ? place.insert_at : text.size();
    std::string added(LineBreakBefore(text, insert_at));
    if (!place.section_found) added.append("[").append(section).append("]").append(line_end);
    added.append(key).append("=").append(value).append(line_end);
    text.insert(insert_at, added);
    return true;
}

}  // namespace kestavon
