#include "campaign_generation.h"

#include "campaign_file.h"
#include "campaign_reader.h"
#include "failure_reason.h"
#include "file_name_rules.h"
#include "generation_messages.h"
#include "generation_warnings.h"
#include "player_text.h"
#include "profile_reader.h"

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

// How a run ended: written (the file, known by the bytes written), stopped
// (with the reason for the stop note, or none when a warning has told it
// already), or left by the user's choice.
struct Run {
    enum class End { Written, Stopped, Cancelled } end;
    std::string reason;
    std::optional<KnownCampaign> written;
};

Run Stopped(std::string reason = {}) { return {Run::End::Stopped, std::move(reason), std::nullopt}; }
Run Cancelled() { return {Run::End::Cancelled, {}, std::nullopt}; }

// Checks the inputs, warns of what is missing, asks what must be asked and
// writes the file.
Run Generate(const CampaignEntry& entry, const std::filesystem::path& campaigns_folder, ToolkitServices& services,
             const std::optional<KnownCampaign>& known, const MissionFolderListing* missions) {
    for (const CampaignFieldRow& field : kCampaignFields) {
        if (field.when_empty == WhenEmpty::Write || !field.text || !(entry.*field.text).empty()) continue;
        services.ShowMessage(Words(field.empty_warning), MessageStyle::Warning);
        if (field.when_empty == WhenEmpty::Stop) return Stopped();
    }
    if (HoldsForbiddenCharacter(entry.save_as)) {
        services.ShowMessage(Words(kForbiddenCharacterWarning), MessageStyle::Warning);
        return Stopped();
    }
    if (IsDeviceName(entry.save_as)) {
        services.ShowMessage(Words(kDeviceNameWarning), MessageStyle::Warning);
        return Stopped();
    }
    if (entry.pilot_names.size() > kPilotSections) {
        services.ShowMessage(Filled(Words(kFirstPilotsWarning), {std::to_string(kPilotSections)}),
                             MessageStyle::Warning);
    }
    if (entry.mission_files.size() > kMissionKeys) {
        services.ShowMessage(Filled(Words(kFirstMissionsWarning), {std::to_string(kMissionKeys)}),
                             MessageStyle::Warning);
    }
    if (missions) {
        if (const std::vector<std::string> not_found = MissionsNotFound(entry.mission_files, *missions);
            !not_found.empty()) {
            services.ShowMessage(MissionsNotFoundWarning(not_found, missions->folder()),
                                 MessageStyle::Warning);
        }
    }

    // The Campaigns folder is the simulator's or the player's: it is neither
    // tested nor created here, and a missing one fails the write.
    const std::filesystem::path path = campaigns_folder / std::filesystem::u8path(entry.save_as + ".cmg");

    // A campaign opened from another place is copied into place from that
    // file's text; when that file can no longer be read, the values alone
    // are written, and the user is told.
    std::optional<std::string> start_from;
    std::string copy_note;
    if (KnownElsewhere(path, known)) {
        std::string text;
        std::error_code error;
        const ProfileReadStatus read = ReadProfileFile(known->path, text, error);
        if (read == ProfileReadStatus::Read) {
            start_from = std::move(text);
            copy_note = "\n" + CopiedNote(known->path);
        } else {
            copy_note = "\n" + NotCopiedNote(known->path, ReadFailureReason(read, error));
        }
    }

    // The file is held from here until it is written or left, and read once,
    // so the questions are answered about the file as it stands, and why it
    // cannot be written at all comes before anything about its letters.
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
    if (const TargetStanding standing = StandingOf(path, write.found(), known);
        standing == TargetStanding::Other || standing == TargetStanding::Changed) {
        const CampaignReadOutcome there = ReadCampaignText(path, write.FoundText());
        if (!services.Confirm(ReplaceQuestion(path, standing, there),
                              Words(KESTAVON_TEXT("Kestavon", "Replace"))))
            return Cancelled();
    }

    const CampaignWriteOutcome outcome = write.Store(entry);
    if (!outcome.write.stored()) return Stopped(FailureReason(outcome));

    services.ShowMessage(
        Filled(Words(KESTAVON_TEXT("Kestavon", "You new campaign is located at: %1")), {path.u8string()}) +
            copy_note,
        MessageStyle::Information);
    return {Run::End::Written, {}, KnownCampaign{path, write.stored()}};
}

}  // namespace

std::filesystem::path CampaignsFolderBesideProgram(const std::string& application_folder) {
    return std::filesystem::u8path(application_folder) / "Campaigns";
}

std::optional<KnownCampaign> GenerateCampaign(CampaignEntry entry, const std::filesystem::path& campaigns_folder,
                                              ToolkitServices& services, std::optional<KnownCampaign> known,
                                              const MissionFolderListing* missions) {
    const Run run = Generate(entry, campaigns_folder, services, known, missions);
    if (run.end != Run::End::Stopped) return run.written;
    // The stop note comes first, as it always has; the reason follows it
    // in the same box when no warning has given it already.
    std::string note = Words(kTrouble);
    if (!run.reason.empty()) note += "\n" + run.reason;
    services.ShowMessage(note, MessageStyle::Stop);
    return std::nullopt;
}

}  // namespace kestavon
