#include "profile_text.h"

#include "codepage.h"

namespace kestavon {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldWindows1252Case(static_cast<unsigned char>(a[i])) !=
            FoldWindows1252Case(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

enum class LineKind { Other, Header, Key };

// One line of the file, as offsets into the text.
struct Line {
    std::size_t content_end = 0;  // before the line ending
    std::size_t end = 0;          // after the line ending
    LineKind kind = LineKind::Other;
    std::string_view name;        // section or key name, trimmed
    std::size_t value_begin = 0;  // just after the "=" of a key line
};

// Reads the line at `begin`. Key lines are told apart only when
// `keys_wanted`: outside the section being set they are of no interest.
Line ReadLine(std::string_view text, std::size_t begin, bool keys_wanted) {
    Line line;
    const std::size_t newline = text.find('\n', begin);
    line.end = newline == std::string_view::npos ? text.size() : newline + 1;
    line.content_end = newline == std::string_view::npos ? text.size() : newline;
    if (line.content_end > begin && text[line.content_end - 1] == '\r') --line.content_end;

    std::size_t start = begin;
    if (begin == 0 && text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        start = kByteOrderMark.size();
    }
    const std::string_view content =
        text.substr(start, line.content_end > start ? line.content_end - start : 0);
    const std::string_view trimmed = Trim(content);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return line;

    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Header;
            line.name = Trim(trimmed.substr(1, close - 1));
        }
        return line;
    }
    if (!keys_wanted) return line;
    const std::size_t equals = content.find('=');
    if (equals != std::string_view::npos) {
        const std::string_view name = Trim(content.substr(0, equals));
        if (!name.empty()) {
            line.kind = LineKind::Key;
            line.name = name;
            line.value_begin = start + equals + 1;
        }
    }
    return line;
}

// What goes before text added at `position` so that it starts on a line of
// its own: nothing after a complete line, a line ending after an open one.
std::string_view LineBreakBefore(std::string_view text, std::size_t position) {
    if (position == 0 || text[position - 1] == '\n') return {};
    if (text[position - 1] == '\r') return "\n";
    return kLineEnd;
}

}  // namespace

bool SetProfileKey(std::string& text, std::string_view section, std::string_view key,
                   std::string_view value) {
    bool in_section = false;
    int occurrences = 0;                             // headers of `section` seen so far
    std::size_t insert_at = std::string_view::npos;  // end of its first occurrence's last key line

    for (std::size_t begin = 0; begin < text.size();) {
        const Line line = ReadLine(text, begin, in_section);
        if (line.kind == LineKind::Header) {
            in_section = SameName(line.name, section);
            if (in_section && ++occurrences == 1) insert_at = line.end;
        } else if (line.kind == LineKind::Key) {
            if (SameName(line.name, key)) {
                const std::size_t length = line.content_end - line.value_begin;
                if (std::string_view(text).substr(line.value_begin, length) == value) return false;
                text.replace(line.value_begin, length, value);
                return true;
            }
            if (occurrences == 1) insert_at = line.end;
        }
        begin = line.end;
    }

    std::string added;
    if (insert_at == std::string_view::npos) {
        insert_at = text.size();
        added.append(LineBreakBefore(text, insert_at)).append("[").append(section).append("]");
        added.append(kLineEnd);
    } else {
        added.append(LineBreakBefore(text, insert_at));
    }
    added.append(key).append("=").append(value).append(kLineEnd);
    text.insert(insert_at, added);
    return true;
}

std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key) {
    bool in_section = false;
    for (std::size_t begin = 0; begin < text.size();) {
        const Line line = ReadLine(text, begin, in_section);
        if (line.kind == LineKind::Header) {
            if (in_section) break;  // the end of the section's first occurrence
            in_section = SameName(line.name, section);
        } else if (line.kind == LineKind::Key && SameName(line.name, key)) {
            return text.substr(line.value_begin, line.content_end - line.value_begin);
        }
        begin = line.end;
    }
    return std::nullopt;
}

}  // namespace kestavon
