#include "profile_writer.h"

#include "atomic_file.h"
#include "codepage.h"
#include "profile_text.h"

#include <cerrno>
#include <utility>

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

ProfileFile::ProfileFile(std::filesystem::path path) : path_(std::move(path)) {
    read_error_ = ReadWholeFile(path_, original_);
    if (read_error_ != 0) original_.clear();
    text_ = original_;
}

ProfileWriteOutcome ProfileFile::Set(std::string_view section, std::string_view key,
                                     std::string_view value) {
    if (!Acceptable(section, key, value)) return {ProfileWriteStatus::RefusedInput, 0};
    if (read_error_ != 0 && read_error_ != ENOENT) return {ProfileWriteStatus::CannotRead, read_error_};

    const bool changed = SetProfileKey(text_, Utf8ToWindows1252(section), Utf8ToWindows1252(key),
                                       Utf8ToWindows1252(value));
    return {changed ? ProfileWriteStatus::Set : ProfileWriteStatus::Unchanged, 0};
}

ProfileWriteOutcome ProfileFile::Save() {
    if (read_error_ != 0 && read_error_ != ENOENT) return {ProfileWriteStatus::CannotRead, read_error_};
    // A missing file with nothing set for it stays missing.
    if (text_ == original_) return {ProfileWriteStatus::Unchanged, 0};

    const int write_error = ReplaceFileAtomically(path_, text_);
    if (write_error != 0) return {ProfileWriteStatus::CannotWrite, write_error};
    original_ = text_;
    read_error_ = 0;
    return {ProfileWriteStatus::Set, 0};
}

ProfileWriteOutcome SetProfileString(std::string_view section, std::string_view key,
                                     std::string_view value, const std::filesystem::path& path) {
    ProfileFile file(path);
    const ProfileWriteOutcome set = file.Set(section, key, value);
    if (set.status != ProfileWriteStatus::Set) return set;
    return file.Save();
}

std::int32_t WriteProfileString(std::string_view section, std::string_view key,
                                std::string_view value, const std::filesystem::path& path) {
    return SetProfileString(section, key, value, path).stored() ? 1 : 0;
}

}  // namespace kestavon
