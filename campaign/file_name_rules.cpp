#include "file_name_rules.h"

namespace kestavon {
namespace {

// Characters no Windows file name may hold, besides the control characters.
constexpr std::string_view kForbiddenInFileName = "\\/:*?\"<>|";

// Names Windows keeps for its devices, alone or before a dot; "#" stands
// for a digit from 1 to 9.
constexpr std::string_view kDeviceNames[] = {"CON", "PRN", "AUX", "NUL", "COM#", "LPT#"};

bool SameDeviceName(std::string_view name, std::string_view device) {
    if (name.size() != device.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
        if (device[i] == '#' ? (c < '1' || c > '9') : upper != device[i]) return false;
    }
    return true;
}

}  // namespace

bool HoldsForbiddenCharacter(std::string_view name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
        if (kForbiddenInFileName.find(c) != std::string_view::npos) return true;
    }
    return false;
}

bool IsDeviceName(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    for (const std::string_view device : kDeviceNames) {
        if (SameDeviceName(stem, device)) return true;
    }
    return false;
}

}  // namespace kestavon
