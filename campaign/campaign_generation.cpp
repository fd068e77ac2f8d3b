#include "campaign_generation.h"

#include "campaign_file.h"

#include <filesystem>
#include <string_view>

namespace kestavon {
namespace {

// Characters no Windows file name may hold, besides the control characters.
constexpr std::string_view kForbiddenInFileName = "\\/:*?\"<>|";

bool IsValidFileName(std::string_view name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
        if (kForbiddenInFileName.find(c) != std::string_view::npos) return false;
    }
    return true;
}

// Checks the inputs, warns of what is missing and writes the file; true
// when the file was written.
bool Generate(const CampaignEntry& entry, ToolkitServices& services) {
    if (entry.campaign_name.empty()) {
        services.ShowMessage("You must enter a campaign name!", MessageStyle::Warning);
    }
    if (entry.allegiance.empty()) {
        services.ShowMessage("You must enter an allegiance code!", MessageStyle::Warning);
    }
    if (entry.aircraft.empty()) {
        services.ShowMessage("You must enter a player aircraft!", MessageStyle::Warning);
    }
    if (entry.save_as.empty()) {
        services.ShowMessage("You must enter a file name!", MessageStyle::Warning);
        return false;
    }
    if (!IsValidFileName(entry.save_as)) {
        services.ShowMessage(
            "The file name cannot contain any of these characters: \\ / : * ? \" < > |",
            MessageStyle::Warning);
        return false;
    }
    if (entry.pilot_names.size() > kPilotSections) {
        services.ShowMessage("Only the first 19 pilot names are written to the campaign file!",
                             MessageStyle::Warning);
    }
    if (entry.mission_files.size() > kMissionKeys) {
        services.ShowMessage("Only the first 51 mission filenames are written to the campaign file!",
                             MessageStyle::Warning);
    }

    // The Campaigns folder is an installed part of the program: it is
    // neither tested nor created here, and a missing one fails the write.
    const std::filesystem::path path = std::filesystem::u8path(services.ApplicationFolder()) /
                                       "Campaigns" /
                                       std::filesystem::u8path(entry.save_as + ".cmg");
    if (WriteCampaignFile(entry, path) == 0) return false;

    services.ShowMessage("You new campaign is located at: " + path.u8string(),
                         MessageStyle::Information);
    return true;
}

}  // namespace

void GenerateCampaign(const CampaignEntry& entry, ToolkitServices& services) {
    if (!Generate(entry, services)) {
        services.ShowMessage(
            "Trouble encountered whe comleing the task.  Either caused by too many blank text "
            "fields or a tamped folder system.",
            MessageStyle::Stop);
    }
}

}  // namespace kestavon
