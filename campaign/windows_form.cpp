#include "windows_form.h"

#include <cctype>
#include <cstddef>
#include <iterator>
#include <system_error>

namespace kestavon {
namespace {

namespace fs = std::filesystem;

// The parts of `path` after `folder`, when `folder` holds it; -1 when not.
std::ptrdiff_t PartsInside(const fs::path& path, const fs::path& folder) {
    auto part = path.begin();
    for (const fs::path& folder_part : folder) {
        if (folder_part.empty()) continue;  // the end of "/a/b/"
        if (part == path.end() || *part != folder_part) return -1;
        ++part;
    }
    return std::distance(part, path.end());
}

}  // namespace

std::vector<DriveLetter> DriveLettersOf(const fs::path& prefix) {
    std::vector<DriveLetter> drives;
    const fs::path devices = prefix / "dosdevices";
    std::error_code error;
    for (fs::directory_iterator item(devices, error), end; !error && item != end; item.increment(error)) {
        const std::string name = item->path().filename().string();
        if (name.size() != 2 || name[1] != ':' || !std::isalpha(static_cast<unsigned char>(name[0]))) continue;
        std::error_code link_error;
        const fs::path target = fs::read_symlink(item->path(), link_error);
        if (link_error) continue;
        drives.push_back({static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))),
                          (target.is_absolute() ? target : devices / target).lexically_normal()});
    }
    bool has_c = false;
    for (const DriveLetter& drive : drives) has_c = has_c || drive.letter == 'C';
    if (!has_c) drives.push_back({'C', (prefix / "drive_c").lexically_normal()});
    return drives;
}

std::optional<std::string> WindowsFormThrough(const fs::path& path, const std::vector<DriveLetter>& drives) {
    const fs::path normal = path.lexically_normal();
    const DriveLetter* closest = nullptr;
    std::ptrdiff_t inside = -1;
    for (const DriveLetter& drive : drives) {
        const std::ptrdiff_t parts = PartsInside(normal, drive.folder);
        if (parts >= 0 && (closest == nullptr || parts < inside)) {
            closest = &drive;
            inside = parts;
        }
    }
    if (closest == nullptr) return std::nullopt;
    std::string form = std::string(1, closest->letter) + ":\\";
    auto part = normal.end();
    std::advance(part, -inside);
    for (bool first = true; part != normal.end(); ++part) {
        if (part->empty()) continue;
        if (!first) form += '\\';
        form += part->u8string();
        first = false;
    }
    return form;
}

std::optional<std::string> WindowsForm(const fs::path& path) {
    std::error_code error;
    const fs::path full = fs::absolute(path, error).lexically_normal();
    if (error) return std::nullopt;
    for (fs::path folder = full;; folder = folder.parent_path()) {
        std::error_code type_error;
        if (fs::is_directory(folder / "drive_c", type_error)) return WindowsFormThrough(full, DriveLettersOf(folder));
        if (folder == folder.parent_path()) return std::nullopt;
    }
}

}  // namespace kestavon
