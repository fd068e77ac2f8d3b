// Reading a whole file, and replacing one so that a reader, a crash or a
// failed write never sees it half written. Errors are errno values on
// every platform.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestavon {

// Reads the whole regular file at `path` into `bytes`. Returns 0, or the
// system error: ENOENT when nothing is there, EISDIR for a folder.
int ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// Writes `bytes` to a new file in the folder of `path`, flushes it to disk
// and renames it over `path`. The replaced file's permission bits carry over;
// a new file gets the usual ones for this process. On failure nothing is
// left behind and an existing file is untouched. Returns 0 or the system
// error. The folder is never created.
int ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kestavon
