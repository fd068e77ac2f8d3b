#include "held_campaign.h"

#include "profile_reader.h"

#include <string>
#include <string_view>
#include <system_error>

namespace kestavon {
namespace {

// FNV-1a over the bytes: enough to see that a file's text changed.
std::uint64_t Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    return hash;
}

// Whether the two paths name one file: through links, and in the letter
// case the file system ignores. Both must exist.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

std::optional<HeldCampaign> HoldCampaignFile(const std::filesystem::path& path) {
    std::string bytes;
    std::error_code error;
    if (ReadProfileFile(path, bytes, error) != ProfileReadStatus::Read) return std::nullopt;
    return HeldCampaign{path, Fingerprint(bytes)};
}

TargetStanding StandingOf(const std::filesystem::path& target, const std::optional<HeldCampaign>& held) {
    std::error_code error;
    // Through links: a link to a file not there yet is a new file.
    if (std::filesystem::status(target, error).type() == std::filesystem::file_type::not_found) {
        return TargetStanding::Absent;
    }
    if (!held || !SameFile(target, held->path)) return TargetStanding::Other;
    const std::optional<HeldCampaign> now = HoldCampaignFile(target);
    return now && now->fingerprint == held->fingerprint ? TargetStanding::Held : TargetStanding::Changed;
}

bool HeldElsewhere(const std::filesystem::path& target, const std::optional<HeldCampaign>& held) {
    if (!held) return false;
    std::error_code error;
    if (!std::filesystem::exists(target, error)) {
        return std::filesystem::weakly_canonical(held->path, error) !=
               std::filesystem::weakly_canonical(target, error);
    }
    return !SameFile(target, held->path);
}

}  // namespace kestavon
