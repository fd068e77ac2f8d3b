// The texts Generate Campaign shows the player beyond the fixed warnings of
// the campaign fields: why a value cannot be stored, the question before
// letters are stored as close ones, the question before another file is
// replaced, and the notes on a campaign copied from elsewhere. Each comes in
// the player's words (player_text.h).
#pragma once

#include "campaign_file.h"
#include "campaign_reader.h"
#include "codepage.h"
#include "known_campaign.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestavon {

// The characters of `utf8`, one by one: "И, в, а".
std::string ListedCharacters(std::string_view utf8);

// The warning for a value the campaign file cannot store: its box, the
// value, the characters and the code page; and when the system's language
// asked for a code page the program cannot write, which one.
std::string UnstorableWarning(const CampaignWriteOutcome& refused);

// The question before values are stored with close letters in place of
// some they hold.
std::string CloseLettersQuestion(const std::vector<CloseValue>& values, TextEncoding encoding);

// The question before `path` is replaced: a file that is not the window's
// campaign (`there`, as read from the file's bytes found), or the window's
// campaign changed by another program.
std::string ReplaceQuestion(const std::filesystem::path& path, TargetStanding standing,
                            const CampaignReadOutcome& there);

// The lines added to the information note for a campaign copied into place
// from `source`: copied with its lines, or, with `failure`, without them.
std::string CopiedNote(const std::filesystem::path& source);
std::string NotCopiedNote(const std::filesystem::path& source, const std::string& failure);

}  // namespace kestavon
