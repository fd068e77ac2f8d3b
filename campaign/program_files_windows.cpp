#include "program_files.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

namespace kestavon {
namespace {

// Whether `path` is `folder` or lies in it, both full paths.
bool Within(const std::wstring& path, const std::wstring& folder) {
    if (folder.empty() || path.size() < folder.size()) return false;
    const int length = static_cast<int>(folder.size());
    if (CompareStringOrdinal(path.c_str(), length, folder.c_str(), length, TRUE) != CSTR_EQUAL) return false;
    return path.size() == folder.size() || path[folder.size()] == L'\\' || folder.back() == L'\\';
}

}  // namespace

bool InProgramFiles(const std::filesystem::path& path) {
    std::error_code error;
    const std::wstring full = std::filesystem::absolute(path, error).lexically_normal().wstring();
    if (error) return false;
    for (const KNOWNFOLDERID& id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86}) {
        PWSTR folder = nullptr;
        const bool found = SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &folder));
        const bool within = found && Within(full, folder);
        CoTaskMemFree(folder);
        if (within) return true;
    }
    return false;
}

}  // namespace kestavon
