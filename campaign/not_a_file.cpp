/*
 * Turns four errno values into phrases for what stands at a path. Both functions search the same
 * table, so every error that IsNotAFile accepts has a phrase of its own in NotAFileWords.
 */
#include "not_a_file.h"

#include "player_text.h"

#include <cerrno>

namespace kestavon {
namespace {

struct Kind {
    int error;
    std::string_view words;
};

// The errors as atomic_file.h gives them for each kind of thing.
constexpr Kind kKinds[] = {
    {EISDIR, KESTAVON_TEXT("Kestavon", "not a file but a folder")},
    {ESPIPE, KESTAVON_TEXT("Kestavon", "not a file but a named pipe")},
    {ENXIO, KESTAVON_TEXT("Kestavon", "not a file but a socket")},
    {ENODEV, KESTAVON_TEXT("Kestavon", "not a file but a device")},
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
    // An error outside the table, 0 included, still gets words.
    return KESTAVON_TEXT("Kestavon", "not a file");
}

}  // namespace kestavon
