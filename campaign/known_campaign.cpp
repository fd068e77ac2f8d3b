#include "known_campaign.h"

#include "file_identity.h"

namespace kestavon {

TargetStanding StandingOf(const std::filesystem::path& target, std::optional<std::uint64_t> found,
                          const std::optional<KnownCampaign>& known) {
    if (!found) return TargetStanding::Absent;
    if (!known || !SameFile(target, known->path)) return TargetStanding::Other;
    return *found == known->fingerprint ? TargetStanding::Known : TargetStanding::Changed;
}

bool KnownElsewhere(const std::filesystem::path& target, const std::optional<KnownCampaign>& known) {
    return known && !SameFile(target, known->path);
}

}  // namespace kestavon
