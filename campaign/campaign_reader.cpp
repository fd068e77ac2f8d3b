#include "campaign_reader.h"

#include "campaign_file.h"
#include "failure_reason.h"
#include "fingerprint.h"
#include "player_text.h"

#include <cctype>
#include <cerrno>
#include <set>
#include <utility>

namespace kestavon {
namespace {

// The Save As text a file name stands for: the name without its ".cmg",
// in any letter case; a name with another extension is kept whole.
std::string SaveAsOf(const std::filesystem::path& path) {
    const std::string name = path.filename().u8string();
    const std::string extension = ".cmg";
    if (name.size() > extension.size()) {
        const std::string tail = name.substr(name.size() - extension.size());
        bool same = true;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            same = same && std::tolower(static_cast<unsigned char>(tail[i])) == extension[i];
        }
        if (same) return name.substr(0, name.size() - extension.size());
    }
    return name;
}

}  // namespace

CampaignReadOutcome ReadCampaignFile(const std::filesystem::path& path) {
    std::string bytes;
    std::error_code error;
    const ProfileReadStatus status = ReadProfileFile(path, bytes, error);
    if (status != ProfileReadStatus::Read) {
        CampaignReadOutcome outcome;
        outcome.file = status;
        outcome.error = error;
        return outcome;
    }
    return ReadCampaignText(path, std::move(bytes));
}

CampaignReadOutcome ReadCampaignText(const std::filesystem::path& path, std::string bytes) {
    CampaignReadOutcome outcome;
    outcome.fingerprint = Fingerprint(bytes);
    ProfileReader file(std::move(bytes));
    CampaignEntry& entry = outcome.entry;
    // A text comes from the first line written from it (the allegiance from
    // `allegiance`, not `side`); a list takes the non-empty items in order.
    std::set<const CampaignFieldRow*> read;
    for (const CampaignLine& line : CampaignFileLines(CampaignEntry{})) {
        std::optional<std::string> found = file.Value(line.section, line.key);
        if (!found) continue;
        outcome.holds_campaign = true;
        if (!line.field) continue;
        if (line.field->items) {
            if (!found->empty()) (entry.*line.field->items).push_back(std::move(*found));
        } else if (read.insert(line.field).second) {
            entry.*line.field->text = std::move(*found);
        }
    }
    entry.save_as = SaveAsOf(path);
    return outcome;
}

std::string CampaignReadFailure(const std::filesystem::path& path,
                                const CampaignReadOutcome& outcome) {
    return Filled(Words(KESTAVON_TEXT("Kestavon", "The campaign file %1 cannot be opened: %2.")),
                  {path.u8string(), ReadFailureReason(outcome.file, outcome.error)});
}

}  // namespace kestavon
