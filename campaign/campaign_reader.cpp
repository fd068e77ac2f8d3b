#include "campaign_reader.h"

#include "campaign_file.h"
#include "not_a_file.h"

#include <cctype>
#include <cerrno>
#include <set>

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

// The system's description of an error as the end of a sentence: starting
// in lower case, without the full stop or line ending some systems add.
std::string AsReason(std::string text) {
    while (!text.empty() &&
           (text.back() == '.' || std::isspace(static_cast<unsigned char>(text.back())))) {
        text.pop_back();
    }
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

CampaignReadOutcome ReadCampaignFile(const std::filesystem::path& path) {
    CampaignReadOutcome outcome;
    ProfileReader file(path);
    outcome.file = file.status();
    outcome.error = file.error();
    if (outcome.file != ProfileReadStatus::Read) return outcome;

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

std::string ReadFailureReason(ProfileReadStatus status, const std::error_code& error) {
    switch (status) {
        case ProfileReadStatus::CannotRead:
            return AsReason(error.message());
        case ProfileReadStatus::NotAFile:
            return error.value() == EISDIR ? std::string("it is a folder, not a file")
                                           : "it is not a file but " + std::string(NotAFileWords(error.value()));
        case ProfileReadStatus::UnsupportedEncoding:
            return "it is stored as UTF-16 text, which this program cannot read";
        case ProfileReadStatus::TooLarge:
            return "it is larger than " + std::to_string(kLargestProfileFile / (1024 * 1024)) +
                   " MB, far more than any campaign file holds";
        case ProfileReadStatus::Read:
            break;
    }
    return "it holds none of the keys of a campaign file";
}

std::string CampaignReadFailure(const std::filesystem::path& path,
                                const CampaignReadOutcome& outcome) {
    return "The campaign file " + path.u8string() +
           " cannot be opened: " + ReadFailureReason(outcome.file, outcome.error) + ".";
}

}  // namespace kestavon
