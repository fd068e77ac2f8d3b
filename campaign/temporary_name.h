// The name of the temporary file that stands beside a file while the file
// is replaced. Every writer of the same file computes the same name, so a
// file has at most one temporary file, and one that a crash left behind is
// taken over by the next writer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestavon {

// The longest file name of the usual file systems: 255 bytes on Linux and
// macOS, 255 UTF-16 units on Windows.
inline constexpr std::size_t kLongestFileName = 255;

// "." + name + ".tmp" where that holds at most `longest` units. A name too
// long for that keeps as much of its start as fits, cut between two
// characters, followed by "~" and a checksum of the whole name in sixteen
// hexadecimal digits, so that long names sharing their start still have
// temporary names of their own. `name` is UTF-8 (counted in bytes) or
// UTF-16 (counted in units).
std::string TemporaryName(std::string_view name, std::size_t longest = kLongestFileName);
std::u16string TemporaryName(std::u16string_view name, std::size_t longest = kLongestFileName);

}  // namespace kestavon
