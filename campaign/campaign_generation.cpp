#include "campaign_generation.h"

#include "campaign_file.h"
#include "failure_reason.h"
#include "system_code_page.h"
#include "utf8.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestavon {
namespace {

constexpr std::string_view kTrouble =
    "Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a "
    "tamped folder system.";

// Characters no Windows file name may hold, besides the control characters.
constexpr std::string_view kForbiddenInFileName = "\\/:*?\"<>|";

// Names Windows keeps for its devices, alone or before a dot; "#" stands
// for a digit from 1 to 9.
constexpr std::string_view kDeviceNames[] = {"CON", "PRN", "AUX", "NUL", "COM#", "LPT#"};

bool HoldsForbiddenCharacter(std::string_view name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
        if (kForbiddenInFileName.find(c) != std::string_view::npos) return true;
    }
    return false;
}

bool SameDeviceName(std::string_view name, std::string_view device) {
    if (name.size() != device.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
        if (device[i] == '#' ? (c < '1' || c > '9') : upper != device[i]) return false;
    }
    return true;
}

// Whether Windows takes the name for a device: its part before the first
// dot, without the blanks at its end, is a device name in any letter case.
bool IsDeviceName(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    for (const std::string_view device : kDeviceNames) {
        if (SameDeviceName(stem, device)) return true;
    }
    return false;
}

// The characters of `unstorable`, one by one: "И, в, а".
std::string Listed(std::string_view unstorable) {
    std::string listed;
    for (std::size_t pos = 0; pos < unstorable.size();) {
        const std::size_t start = pos;
        DecodeUtf8(unstorable, pos);
        if (!listed.empty()) listed += ", ";
        listed.append(unstorable.substr(start, pos - start));
    }
    return listed;
}

// The warning for a value the campaign file cannot store: its box, the
// value, the characters and the code page; and when the system's language
// asked for a code page the program cannot write, which one.
std::string UnstorableWarning(const CampaignWriteOutcome& outcome) {
    std::string text = std::string(outcome.label) + " \"" + outcome.value +
                       "\" holds characters that the campaign file cannot store in " +
                       outcome.encoding + ": " + Listed(outcome.unstorable) + ".";
    if (const int declined = DeclinedSystemCodePage(); declined != 0) {
        text += " Your system's language uses code page " + std::to_string(declined) +
                ", which Kestavon cannot write, so it writes " + outcome.encoding + ".";
    }
    return text + " Nothing was written.";
}

// Checks the inputs, warns of what is missing and writes the file. Returns
// nothing when the file was written, an empty reason when a warning has
// already told the user, and otherwise the reason the file was not written.
std::optional<std::string> Generate(const CampaignEntry& entry, ToolkitServices& services) {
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
        return std::string();
    }
    if (HoldsForbiddenCharacter(entry.save_as)) {
        services.ShowMessage(
            "The file name cannot contain any of these characters: \\ / : * ? \" < > |",
            MessageStyle::Warning);
        return std::string();
    }
    if (IsDeviceName(entry.save_as)) {
        services.ShowMessage(
            "The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, NUL, "
            "COM1 to COM9, LPT1 to LPT9)!",
            MessageStyle::Warning);
        return std::string();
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
    const CampaignWriteOutcome outcome = StoreCampaignFile(entry, path);
    if (outcome.write.refused_flaw == RefusedFlaw::Unstorable) {
        services.ShowMessage(UnstorableWarning(outcome), MessageStyle::Warning);
    }
    if (!outcome.write.stored()) return FailureReason(outcome);

    services.ShowMessage("You new campaign is located at: " + path.u8string(),
                         MessageStyle::Information);
    return std::nullopt;
}

}  // namespace

bool GenerateCampaign(const CampaignEntry& entry, ToolkitServices& services) {
    const std::optional<std::string> failure = Generate(entry, services);
    if (!failure) return true;
    // The stop note comes first, as it always has; the reason follows it
    // in the same box when no warning has given it already.
    std::string note(kTrouble);
    if (!failure->empty()) note += "\n" + *failure;
    services.ShowMessage(note, MessageStyle::Stop);
    return false;
}

}  // namespace kestavon
