// The Windows form of a folder in a Wine prefix: the path a Windows program
// run there sees for it ("C:\Program Files\Sim\Campaigns"), through the
// prefix's drive letters. A player who knows where the simulator looks on
// its C: drive recognises the folder by it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestavon {

// A drive letter of a prefix and the folder it stands for.
struct DriveLetter {
    char letter;  // upper case
    std::filesystem::path folder;
};

// The drive letters of `prefix`: its dosdevices folder's links named "c:"
// and the like, a relative link taken from that folder; C: for drive_c
// where dosdevices gives none.
std::vector<DriveLetter> DriveLettersOf(const std::filesystem::path& prefix);

// `path` as the drive whose folder holds it most closely names it
// ("C:\Sim", "C:\" for the drive's own folder); nothing when no drive
// holds it. Paths are compared as they are spelled, after "." and "..".
std::optional<std::string> WindowsFormThrough(const std::filesystem::path& path,
                                              const std::vector<DriveLetter>& drives);

// The Windows form of `path` in the prefix that holds it, the nearest
// folder above it (or itself) with a drive_c; nothing when it lies in no
// prefix.
std::optional<std::string> WindowsForm(const std::filesystem::path& path);

}  // namespace kestavon
