/*
 * Converts text between UTF-8 and a profile file's encoding, and finds the characters that would
 * be lost or altered on the way. Each public function branches on the encoding: UTF-8 is handled
 * here, mostly by walking the text with DecodeUtf8, which moves the position on, while code page
 * work goes to the system code page functions.
 */
#include "codepage.h"

#include "letter_case.h"
#include "system_code_page.h"
#include "utf8.h"

#include <algorithm>

namespace kestavon {
namespace {

// UTF-8 with each malformed sequence replaced by "?".
std::string WellFormedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp == kMalformedUtf8) {
            out.push_back('?');
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

bool SameUtf8Name(std::string_view a, std::string_view b) {
    // Each name has its own position, as letters that fold alike may differ in their number of
    // bytes.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (FoldCase(DecodeUtf8(a, i)) != FoldCase(DecodeUtf8(b, j))) return false;
    }
    // Both names must be used up, or a name would match a longer one that begins with it.
    return i == a.size() && j == b.size();
}

}  // namespace

std::string FromUtf8(std::string_view utf8, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? WellFormedUtf8(utf8) : Utf8ToSystemCodePage(utf8);
}

std::string ToUtf8(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? WellFormedUtf8(text) : SystemCodePageToUtf8(text);
}

std::string UnstorableCharacters(std::string_view utf8, TextEncoding encoding) {
    std::string unstorable;
    if (encoding == TextEncoding::Utf8) return unstorable;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        // Malformed sequences are passed over, so they are not listed even though FromUtf8 turns
        // them into "?".
        if (cp == kMalformedUtf8 || SystemCodePageStores(cp)) continue;
        const std::string_view character = utf8.substr(start, pos - start);
        // Searching the joined text is enough to find repeats, because the bytes of one whole
        // UTF-8 character cannot match inside another.
        if (unstorable.find(character) == std::string::npos) unstorable.append(character);
    }
    return unstorable;
}

std::vector<std::pair<std::string, std::string>> CloseCharacters(std::string_view utf8,
                                                                 TextEncoding encoding) {
    std::vector<std::pair<std::string, std::string>> close;
    if (encoding == TextEncoding::Utf8) return close;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        // Without the second test, a character with nothing close would be listed as becoming "?";
        // UnstorableCharacters reports those.
        if (cp == kMalformedUtf8 || !SystemCodePageStores(cp)) continue;
        std::string character(utf8.substr(start, pos - start));
        // The round trip shows what the file will really hold: in Windows-1252 "Ł" comes back as
        // "L" and is listed, while "é" comes back unchanged and is not.
        std::string stored = SystemCodePageToUtf8(Utf8ToSystemCodePage(character));
        if (stored == character) continue;
        const bool listed = std::any_of(close.begin(), close.end(),
                                        [&](const auto& pair) { return pair.first == character; });
        if (!listed) close.emplace_back(std::move(character), std::move(stored));
    }
    return close;
}

std::string EncodingName(TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return "UTF-8";
    return "Windows-" + std::to_string(SystemCodePageNumber());
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? SameUtf8Name(a, b) : SameSystemCodePageName(a, b);
}

}  // namespace kestavon
