// Program Files on Windows: the folders where Windows lets only
// administrators write, unless an administrator gave others the right. A
// program unpacked there, with its Campaigns folder beside it, may not
// write its campaigns when started as a player's own account.
#pragma once

#include <filesystem>

namespace kestavon {

// Whether `path` lies in Program Files, for 64-bit or 32-bit programs,
// wherever Windows keeps them on this computer (letter case as Windows
// compares names). Windows only.
bool InProgramFiles(const std::filesystem::path& path);

}  // namespace kestavon
