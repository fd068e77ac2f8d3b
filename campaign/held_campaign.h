// The campaign file a window holds: the one it was last opened from or
// written to, and a fingerprint of what that file held then. Generate
// Campaign tells by it the window's own campaign from another one under the
// same name, sees when another program changed the file since, and knows
// where a campaign opened from another place came from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kestavon {

struct HeldCampaign {
    std::filesystem::path path;
    std::uint64_t fingerprint = 0;  // of the file's bytes when opened or written
};

// The campaign file at `path` as it now stands; nothing when it cannot be
// read.
std::optional<HeldCampaign> HoldCampaignFile(const std::filesystem::path& path);

// How the file Generate Campaign is about to write stands.
enum class TargetStanding {
    Absent,   // nothing is there yet
    Held,     // the window's own campaign file, as the window last saw it
    Changed,  // the window's own campaign file, changed since by another program
    Other,    // another campaign file, or another file, under that name
};

TargetStanding StandingOf(const std::filesystem::path& target, const std::optional<HeldCampaign>& held);

// Whether `held` is a campaign file other than `target`: the campaign was
// opened from another place, or under another name.
bool HeldElsewhere(const std::filesystem::path& target, const std::optional<HeldCampaign>& held);

}  // namespace kestavon
