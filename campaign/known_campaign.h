// The campaign file a window knows: the one it was last filled from or
// written to, and a fingerprint of the bytes it was filled from or wrote.
// Generate Campaign tells by it the window's own campaign from another one
// under the same name, sees when another program changed the file since,
// and knows where a campaign opened from another place came from.
//
// Knowing a file never reads it again: the fingerprint is taken of the very
// bytes the window read or wrote, so nothing another writer does in between
// can be taken for the window's own.
#pragma once

#include "fingerprint.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kestavon {

struct KnownCampaign {
    std::filesystem::path path;
    std::uint64_t fingerprint = 0;  // of the bytes read from it or written to it (fingerprint.h)
};

// How the file Generate Campaign is about to write stands.
enum class TargetStanding {
    Absent,   // nothing is there yet
    Known,    // the window's own campaign file, as the window last saw it
    Changed,  // the window's own campaign file, changed since by another program
    Other,    // another campaign file, or another file, under that name
};

// `found`: the fingerprint of the target's bytes as the write found them,
// nothing when no file was there (a link to a file not there yet included).
TargetStanding StandingOf(const std::filesystem::path& target, std::optional<std::uint64_t> found,
                          const std::optional<KnownCampaign>& known);

// Whether `known` is a campaign file other than `target`: the campaign was
// opened from another place, or under another name.
bool KnownElsewhere(const std::filesystem::path& target, const std::optional<KnownCampaign>& known);

}  // namespace kestavon
