#include "not_a_file.h"

#include <cerrno>

namespace kestavon {
namespace {

struct Kind {
    int error;
    std::string_view words;
};

// The errors as atomic_file.h gives them for each kind of thing.
constexpr Kind kKinds[] = {
    {EISDIR, "a folder"},
    {ESPIPE, "a named pipe"},
    {ENXIO, "a socket"},
    {ENODEV, "a device"},
};

}  // namespace

bool IsNotAFile(int error) {
    for (const Kind& kind : kKinds) {
        if (kind.error == error) return true;
    }
    return false;
}

std::string_view NotAFileWords(int error) {
    for (const Kind& kind : kKinds) {
        if (kind.error == error) return kind.words;
    }
    return "not a file";
}

}  // namespace kestavon
