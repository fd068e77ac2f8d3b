#include "campaign_generation.h"

#include "campaign_file.h"
#include "campaign_reader.h"
#include "failure_reason.h"
#include "player_text.h"
#include "profile_reader.h"
#include "system_code_page.h"
#include "utf8.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace kestavon {
namespace {

constexpr std::string_view kTrouble =
    KESTAVON_TEXT("Kestavon",
                  "Trouble encountered whe comleing the task.  Either caused by too many blank text "
                  "fields or a tamped folder system.");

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
    std::string text = Filled(Words(KESTAVON_TEXT("Kestavon",
                                                  "%1 \"%2\" holds characters that the campaign file "
                                                  "cannot store in %3: %4.")),
                              {Words(outcome.label), outcome.value, outcome.encoding,
                               Listed(outcome.unstorable)});
    if (const int declined = DeclinedSystemCodePage(); declined != 0) {
        text += Filled(Words(KESTAVON_TEXT("Kestavon",
                                           " Your system's language uses code page %1, which Kestavon "
                                           "cannot write, so it writes %2.")),
                       {std::to_string(declined), outcome.encoding});
    }
    return text + Words(KESTAVON_TEXT("Kestavon", " Nothing was written."));
}

// The question before values are stored with close letters in place of
// some they hold.
std::string CloseLettersQuestion(const std::vector<CloseValue>& values, TextEncoding encoding) {
    std::string text = Filled(Words(KESTAVON_TEXT("Kestavon",
                                                  "The campaign file stores its text in %1, which lacks "
                                                  "some of the letters typed. These values will be "
                                                  "stored with the closest letters it has:")),
                              {EncodingName(encoding)});
    const std::string letter_as = Words(KESTAVON_TEXT("Kestavon", "%1 as %2"));
    for (const CloseValue& value : values) {
        std::string letters;
        for (std::size_t i = 0; i < value.characters.size(); ++i) {
            if (i > 0) letters += ", ";
            letters += Filled(letter_as, {value.characters[i].first, value.characters[i].second});
        }
        text += "\n" + Filled(Words(KESTAVON_TEXT("Kestavon", "%1 \"%2\" as \"%3\" (%4)")),
                              {Words(value.label), value.value, value.stored, letters});
    }
    return text + "\n" + Words(KESTAVON_TEXT("Kestavon", "Write the campaign with these letters?"));
}

// The question before a file that is not the window's campaign, or that
// another program changed, is replaced.
std::string ReplaceQuestion(const std::filesystem::path& path, TargetStanding standing) {
    const std::string file = path.u8string();
    const std::string replace =
        Words(KESTAVON_TEXT("Kestavon", " Replace it with the campaign in this window?"));
    if (standing == TargetStanding::Changed) {
        return Filled(Words(KESTAVON_TEXT("Kestavon",
                                          "The campaign file %1 has been changed by another program since "
                                          "Kestavon opened or wrote it.")),
                      {file}) +
               replace;
    }
    const CampaignReadOutcome there = ReadCampaignFile(path);
    if (!there.read()) {
        return Filled(Words(KESTAVON_TEXT("Kestavon", "The file %1 already exists.")), {file}) + replace;
    }
    if (there.entry.campaign_name.empty()) {
        return Filled(Words(KESTAVON_TEXT("Kestavon",
                                          "The campaign file %1 already exists and holds another campaign.")),
                      {file}) +
               replace;
    }
    return Filled(Words(KESTAVON_TEXT("Kestavon",
                                      "The campaign file %1 already exists and holds the campaign \"%2\".")),
                  {file, there.entry.campaign_name}) +
           replace;
}

// How a run ended: written, stopped (with the reason for the stop note, or
// none when a warning has told it already), or left by the user's choice.
struct Run {
    enum class End { Written, Stopped, Cancelled } end;
    std::string reason;
};

Run Stopped(std::string reason = {}) { return {Run::End::Stopped, std::move(reason)}; }
Run Cancelled() { return {Run::End::Cancelled, {}}; }

// Checks the inputs, warns of what is missing, asks what must be asked and
// writes the file.
Run Generate(const CampaignEntry& entry, ToolkitServices& services, std::optional<HeldCampaign>& held,
             const MissionFolderListing* missions) {
    for (const CampaignFieldRow& field : kCampaignFields) {
        if (field.when_empty == WhenEmpty::Write || !field.text || !(entry.*field.text).empty()) continue;
        services.ShowMessage(Words(field.empty_warning), MessageStyle::Warning);
        if (field.when_empty == WhenEmpty::Stop) return Stopped();
    }
    if (HoldsForbiddenCharacter(entry.save_as)) {
        services.ShowMessage(
            Words(KESTAVON_TEXT("Kestavon",
                                "The file name cannot contain any of these characters: \\ / : * ? \" < > |")),
            MessageStyle::Warning);
        return Stopped();
    }
    if (IsDeviceName(entry.save_as)) {
        services.ShowMessage(
            Words(KESTAVON_TEXT("Kestavon",
                                "The file name cannot be a name that Windows reserves for a device (CON, "
                                "PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9)!")),
            MessageStyle::Warning);
        return Stopped();
    }
    if (entry.pilot_names.size() > kPilotSections) {
        services.ShowMessage(
            Filled(Words(KESTAVON_TEXT("Kestavon",
                                       "Only the first %1 pilot names are written to the campaign file!")),
                   {std::to_string(kPilotSections)}),
            MessageStyle::Warning);
    }
    if (entry.mission_files.size() > kMissionKeys) {
        services.ShowMessage(
            Filled(Words(KESTAVON_TEXT("Kestavon",
                                       "Only the first %1 mission filenames are written to the campaign "
                                       "file!")),
                   {std::to_string(kMissionKeys)}),
            MessageStyle::Warning);
    }
    if (missions) {
        if (const std::vector<std::string> not_found = MissionsNotFound(entry.mission_files, *missions);
            !not_found.empty()) {
            services.ShowMessage(MissionsNotFoundWarning(not_found, missions->folder()),
                                 MessageStyle::Warning);
        }
    }

    // The Campaigns folder is an installed part of the program: it is
    // neither tested nor created here, and a missing one fails the write.
    const std::filesystem::path path =
        CampaignsFolder(services.ApplicationFolder()) / std::filesystem::u8path(entry.save_as + ".cmg");

    // A campaign opened from another place is copied into place from that
    // file's text; when that file can no longer be read, the values alone
    // are written, and the user is told.
    std::optional<std::string> start_from;
    std::string copy_note;
    if (HeldElsewhere(path, held)) {
        std::string text;
        std::error_code error;
        const ProfileReadStatus read = ReadProfileFile(held->path, text, error);
        if (read == ProfileReadStatus::Read) {
            start_from = std::move(text);
            copy_note = "\n" + Filled(Words(KESTAVON_TEXT("Kestavon",
                                                          "It was copied from %1, keeping that file's "
                                                          "comments and other lines; that file itself is "
                                                          "unchanged.")),
                                      {held->path.u8string()});
        } else {
            copy_note = "\n" + Filled(Words(KESTAVON_TEXT("Kestavon",
                                                          "The comments and other lines of %1, where it "
                                                          "came from, were not copied: %2.")),
                                      {held->path.u8string(), ReadFailureReason(read, error)});
        }
    }

    // The file is held from here until it is written or left, so the
    // questions are answered about the file as it stands, and why it cannot
    // be written at all comes before anything about its letters.
    CampaignFileWrite write(path, std::move(start_from));
    if (!write.opened().stored()) return Stopped(FailureReason({write.opened()}));
    const std::vector<CampaignLine> lines = CampaignFileLines(entry);
    if (const std::optional<CampaignWriteOutcome> refused = UnstorableValue(lines, write.encoding())) {
        services.ShowMessage(UnstorableWarning(*refused), MessageStyle::Warning);
        return Stopped(FailureReason(*refused));
    }
    if (const std::vector<CloseValue> close = CloseValues(lines, write.encoding()); !close.empty()) {
        if (!services.Confirm(CloseLettersQuestion(close, write.encoding()),
                              Words(KESTAVON_TEXT("Kestavon", "Write"))))
            return Cancelled();
    }
    if (const TargetStanding standing = StandingOf(path, held);
        standing == TargetStanding::Other || standing == TargetStanding::Changed) {
        if (!services.Confirm(ReplaceQuestion(path, standing), Words(KESTAVON_TEXT("Kestavon", "Replace"))))
            return Cancelled();
    }

    const CampaignWriteOutcome outcome = write.Store(entry);
    if (!outcome.write.stored()) return Stopped(FailureReason(outcome));

    held = HoldCampaignFile(path);
    services.ShowMessage(
        Filled(Words(KESTAVON_TEXT("Kestavon", "You new campaign is located at: %1")), {path.u8string()}) +
            copy_note,
        MessageStyle::Information);
    return {Run::End::Written, {}};
}

}  // namespace

std::filesystem::path CampaignsFolder(const std::string& application_folder) {
    return std::filesystem::u8path(application_folder) / "Campaigns";
}

bool GenerateCampaign(const CampaignEntry& entry, ToolkitServices& services,
                      std::optional<HeldCampaign>& held, const MissionFolderListing* missions) {
    const Run run = Generate(entry, services, held, missions);
    if (run.end != Run::End::Stopped) return run.end == Run::End::Written;
    // The stop note comes first, as it always has; the reason follows it
    // in the same box when no warning has given it already.
    std::string note = Words(kTrouble);
    if (!run.reason.empty()) note += "\n" + run.reason;
    services.ShowMessage(note, MessageStyle::Stop);
    return false;
}

}  // namespace kestavon
