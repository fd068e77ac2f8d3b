// When two names name one file. Every comparison of file names in the
// program goes through here: the simulator's, which looks a name up as
// Windows does, without regard to letter case, and the file system's, which
// knows a file through links and by the case rules of the platform.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestavon {

// `name` (UTF-8) with every upper-case letter made lower-case (letter_case.h):
// two names the simulator takes for one file fold to the same text.
std::string FoldedFileName(std::string_view name);

// Whether `a` and `b` name one file. Where both are there, through links
// and as the file system compares names; otherwise by their absolute paths
// with "." and ".." resolved, in letter case as the platform compares names
// (Windows ignores it).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace kestavon
