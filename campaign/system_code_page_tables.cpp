// The system code page where there is no Windows: one of the single-byte
// code pages of code_page_tables.h, converted with the platform's best-fit
// rules for the characters it lacks. Windows-1252 until another is chosen.
#include "system_code_page.h"
#include "system_code_page_choice.h"

#include "code_page_tables.h"
#include "letter_case.h"
#include "utf8.h"

#include <algorithm>
#include <optional>

namespace kestavon {
namespace {

constexpr int kFallbackCodePage = 1252;

const CodePageTable* TableOf(int code_page) {
    for (const CodePageTable& table : kCodePageTables) {
        if (table.number == code_page) return &table;
    }
    return nullptr;
}

// The code page in use, and the multi-byte one the locale asked for.
struct Choice {
    const CodePageTable* table = TableOf(kFallbackCodePage);
    int declined = 0;
};

Choice& Chosen() {
    static Choice choice;
    return choice;
}

// The byte `cp` is stored as, or nothing when the code page has no byte
// close to it.
std::optional<unsigned char> ByteOf(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    const CodePageTable& table = *Chosen().table;
    const CodePageFit* end = table.fits + table.fit_count;
    const CodePageFit* fit = std::lower_bound(
        table.fits, end, cp, [](const CodePageFit& f, char32_t c) { return f.character < c; });
    if (fit == end || fit->character != cp) return std::nullopt;
    return fit->byte;
}

char32_t CharacterOf(unsigned char byte) {
    return byte < 0x80 ? byte : Chosen().table->bytes[byte - 0x80];
}

}  // namespace

std::string Utf8ToSystemCodePage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        const std::optional<unsigned char> byte =
            cp == kMalformedUtf8 ? std::nullopt : ByteOf(cp);
        out.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return out;
}

std::string SystemCodePageToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char byte : text) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(byte)));
    return out;
}

bool SameSystemCodePageName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (FoldCase(CharacterOf(static_cast<unsigned char>(a[i]))) !=
            FoldCase(CharacterOf(static_cast<unsigned char>(b[i])))) {
            return false;
        }
    }
    return true;
}

bool SystemCodePageStores(char32_t cp) {
    return ByteOf(cp).has_value();
}

int SystemCodePageNumber() { return Chosen().table->number; }

int DeclinedSystemCodePage() { return Chosen().declined; }

bool IsOfferedCodePage(int code_page) { return TableOf(code_page) != nullptr; }

bool UseSystemCodePage(int code_page) {
    const CodePageTable* table = TableOf(code_page);
    if (!table) return false;
    Chosen() = {table, 0};
    return true;
}

void UseLocaleCodePage(std::string_view locale) {
    const int code_page = LocaleCodePage(locale);
    if (!UseSystemCodePage(code_page)) Chosen() = {TableOf(kFallbackCodePage), code_page};
}

}  // namespace kestavon
