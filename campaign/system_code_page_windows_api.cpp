// The system code page on Windows: the ANSI code page the system is set to,
// converted by the Windows API with its best-fit rules, as the platform's
// own profile routine receives its text.
#include "system_code_page.h"

#include <string>
#include <string_view>

#include <windows.h>

namespace kestavon {
namespace {

// Converts in two passes: the first call, given no buffer, only counts the UTF-16 units, and the
// second fills a string of that size. The length is passed explicitly, so zero characters inside
// the text survive and no terminator is counted. Empty text returns early because the API treats a
// length of 0 as an error.
std::wstring Widen(std::string_view text, UINT code_page) {
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The last two arguments stay null because the API rejects them for CP_UTF8, which
// SystemCodePageToUtf8 passes here.
std::string Narrow(const std::wstring& wide, UINT code_page) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(code_page, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(code_page, 0, wide.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up are negative where char is signed and would pass as
        // ASCII.
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }

}  // namespace

std::string Utf8ToSystemCodePage(std::string_view utf8) {
    // Malformed UTF-8 arrives as U+FFFD, which the code page lacks: "?".
    return Narrow(Widen(utf8, CP_UTF8), CP_ACP);
}

std::string SystemCodePageToUtf8(std::string_view text) {
    return Narrow(Widen(text, CP_ACP), CP_UTF8);
}

bool SystemCodePageStores(char32_t cp) {
    const UINT code_page = GetACP();
    // Must come before the conversion: WideCharToMultiByte fails for UTF-8 when it is asked to
    // report a used default character.
    if (code_page == CP_UTF8) return true;
    std::wstring wide;
    if (cp < 0x10000) {
        wide.push_back(static_cast<wchar_t>(cp));
    } else {
        // Characters above U+FFFF take a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and
        // 0xDE00.
        wide.push_back(static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10)));
        wide.push_back(static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
    char bytes[8];
    BOOL used_default = FALSE;
    const int length = WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()),
                                           bytes, sizeof bytes, nullptr, &used_default);
    // A character that becomes "?" counts as lost however the table got there.
    return length > 0 && !used_default &&
           (cp == '?' || std::string_view(bytes, static_cast<std::size_t>(length)) != "?");
}

int SystemCodePageNumber() { return static_cast<int>(GetACP()); }

// The conversions follow whatever code page Windows is set to, multi-byte ones included, so none
// is ever declined.
int DeclinedSystemCodePage() { return 0; }

bool SameSystemCodePageName(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
        }
        return true;
    }
    // Bytes don't show the case of letters beyond ASCII: in code page 1251, 0xC0 and 0xE0 are one
    // letter in two cases. Both names are therefore compared as UTF-16, ignoring case but no other
    // difference.
    const std::wstring wide_a = Widen(a, CP_ACP);
    const std::wstring wide_b = Widen(b, CP_ACP);
    return CompareStringOrdinal(wide_a.data(), static_cast<int>(wide_a.size()), wide_b.data(),
                                static_cast<int>(wide_b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace kestavon
