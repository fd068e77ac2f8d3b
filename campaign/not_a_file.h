// What stands at a path where a file was looked for, in the errors that
// ReadWholeFile gives for it and in the words a message uses for it.
#pragma once

#include <string_view>

namespace kestavon {

// Whether `error` says that something other than a regular file is there.
bool IsNotAFile(int error);

// "a folder", "a named pipe", "a socket" or "a device", for such an error.
std::string_view NotAFileWords(int error);

}  // namespace kestavon
