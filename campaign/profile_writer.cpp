#include "profile_writer.h"

#include "atomic_file.h"
#include "codepage.h"
#include "profile_text.h"

#include <cerrno>
#include <string>

namespace kestavon {
namespace {

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool Acceptable(std::string_view section, std::string_view key, std::string_view value) {
    if (section.empty() || key.empty()) return false;
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value)) return false;
    if (section.find(']') != std::string_view::npos) return false;
    if (key.find('=') != std::string_view::npos) return false;
    const std::size_t first = key.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    return key[first] != '[' && key[first] != ';' && key[first] != '#';
}

}  // namespace

ProfileWriteOutcome SetProfileString(std::string_view section, std::string_view key,
                                     std::string_view value, const std::filesystem::path& path) {
    if (!Acceptable(section, key, value)) return {ProfileWriteStatus::RefusedInput, 0};

    std::string old_text;
    const int read_error = ReadWholeFile(path, old_text);
    if (read_error == ENOENT) {
        old_text.clear();
    } else if (read_error != 0) {
        return {ProfileWriteStatus::CannotRead, read_error};
    }

    const std::string new_text =
        SetProfileKey(old_text, Utf8ToWindows1252(section), Utf8ToWindows1252(key),
                      Utf8ToWindows1252(value));
    if (read_error == 0 && new_text == old_text) return {ProfileWriteStatus::Unchanged, 0};

    const int write_error = ReplaceFileAtomically(path, new_text);
    if (write_error != 0) return {ProfileWriteStatus::CannotWrite, write_error};
    return {ProfileWriteStatus::Set, 0};
}

std::int32_t WriteProfileString(std::string_view section, std::string_view key,
                                std::string_view value, const std::filesystem::path& path) {
    return SetProfileString(section, key, value, path).stored() ? 1 : 0;
}

}  // namespace kestavon
