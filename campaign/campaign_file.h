// The campaign file: the sections and keys the simulator reads, in the
// order they are written, and the writer that puts one entry there.
#pragma once

#include "campaign_entry.h"
#include "campaign_fields.h"
#include "write_outcome.h"

#include "codepage.h"
#include "profile_writer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestavon {

inline constexpr std::size_t kPilotSections = 19;  // Pilot.0 to Pilot.18
inline constexpr std::size_t kMissionKeys = 51;    // mission.0 to mission.50

struct CampaignLine {
    std::string section;
    std::string key;
    std::string value;
    // The value of the entry the line is written from (a list: item n of
    // it); null for a fixed line, such as the program's name and version.
    const CampaignFieldRow* field;
};

// How storing a campaign file went; for refused input, what was refused.
struct CampaignWriteOutcome {
    ProfileWriteOutcome write;
    std::string_view field = {};  // a refused value's field
    std::string_view label = {};  // the label of its box
    std::string value = {};       // the refused value or name
    std::string unstorable = {};  // the characters the file's encoding cannot store
    std::string encoding = {};    // that encoding's name ("Windows-1252")
};

// The 81 lines of `entry`'s campaign file, in the order they are written.
std::vector<CampaignLine> CampaignFileLines(const CampaignEntry& entry);

// The first value of the lines that `encoding` cannot store, not even as
// close characters, refused as StoreCampaignFile refuses it; nothing when
// every value can be stored.
std::optional<CampaignWriteOutcome> UnstorableValue(const std::vector<CampaignLine>& lines,
                                                    TextEncoding encoding);

// A value that `encoding` stores with some of its characters replaced by
// close ones ("Łukasz" as "Lukasz").
struct CloseValue {
    std::string_view label;  // the label of its box
    std::string value;
    std::string stored;      // as it will read from the file
    std::vector<std::pair<std::string, std::string>> characters;  // {"Ł", "L"}
};

// Each such value of the lines, once, in the order of the lines.
std::vector<CloseValue> CloseValues(const std::vector<CampaignLine>& lines, TextEncoding encoding);

// A campaign file held for one write: opened when made, which holds it
// against every other writer until the write is stored or dropped (see
// ProfileFile), so that what is asked meanwhile is asked of the file as it
// is, read once. The 81 lines are set one key each, in order, and stored in
// one atomic replacement of the file; it is stored only when every key is,
// and on any failure, a refused value included, the file stays as it was. A
// value with a character that the file's encoding cannot store, not even as
// a close one, is refused before any key is set. A key whose line already
// reads as its value keeps its line byte for byte.
class CampaignFileWrite {
public:
    // With `start_from`, the whole text of another campaign file (the one the
    // campaign was opened from), the file is written from that text instead
    // of its own: its comments, other sections, line endings and encoding
    // come along.
    explicit CampaignFileWrite(const std::filesystem::path& path,
                               std::optional<std::string> start_from = std::nullopt);

    // How opening went: stored() when the file is held and may be written,
    // and otherwise why not.
    const ProfileWriteOutcome& opened() const { return file_.opened(); }

    // The encoding the file's text is stored in.
    TextEncoding encoding() const { return encoding_; }

    // The fingerprint (fingerprint.h) of the file as found when it was
    // opened; nothing when no file was there.
    std::optional<std::uint64_t> found() const { return file_.found(); }
    // The file's bytes as found when it was opened, before Store.
    std::string FoundText() const { return file_.Text(); }

    CampaignWriteOutcome Store(const CampaignEntry& entry);

    // The fingerprint of the bytes Store left in the file.
    std::uint64_t stored() const { return file_.saved(); }

private:
    std::filesystem::path path_;
    ProfileFile file_;
    std::optional<std::string> start_from_;
    TextEncoding encoding_;
};

// One campaign file opened, written and stored.
CampaignWriteOutcome StoreCampaignFile(const CampaignEntry& entry, const std::filesystem::path& path,
                                       std::optional<std::string> start_from = std::nullopt);

// The same with a plain result: nonzero when the file was stored.
std::int32_t WriteCampaignFile(const CampaignEntry& entry, const std::filesystem::path& path);

}  // namespace kestavon
