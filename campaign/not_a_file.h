// What stands at a path where a file was looked for, in the errors that
// ReadWholeFile gives for it and in the words a message uses for it.
#pragma once

#include <string_view>

namespace kestavon {

// Whether `error` says that something other than a regular file is there.
bool IsNotAFile(int error);

// What is there, as words after "is": "not a file but a named pipe", a
// whole phrase for each kind so that each language words it as one; English,
// marked for the translations.
std::string_view NotAFileWords(int error);

}  // namespace kestavon
