/*
 * Converts between UTF-8 and code points, one character per call. The decoder advances the
 * caller's position even on bad input, so a loop over any text ends.
 */
#include "utf8.h"

namespace kestavon {

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    // `pos` must be inside the text; nothing checks it here.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t cp = 0;
    // The smallest value that needs this length; it exposes overlong forms such as C0 80, which
    // decodes to 0.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1; cp = lead & 0x1Fu; minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2; cp = lead & 0x0Fu; minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3; cp = lead & 0x07u; minimum = 0x10000;
    } else {
        return kMalformedUtf8;
    }
    // A separate cursor leaves `pos` just past the lead byte if the sequence turns out malformed.
    std::size_t p = pos;
    for (int i = 0; i < length; ++i, ++p) {
        if (p >= text.size()) return kMalformedUtf8;
        const auto next = static_cast<unsigned char>(text[p]);
        if ((next & 0xC0) != 0x80) return kMalformedUtf8;
        // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (next & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kMalformedUtf8;
    pos = p;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace kestavon
