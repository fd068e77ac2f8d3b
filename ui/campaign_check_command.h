// kestavon --check PATH...: checks campaign files, or every .cmg file in a
// folder given, without opening the window, and prints a line per problem
// in the player's language: "FILE:LINE: sentence" for a problem on a line,
// "FILE: sentence" for one of the whole file. Mission names are checked
// against the missions folder named with --missions, else the one the
// window remembers, else not at all (said once).
#pragma once

#include "command_line.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kestavon {

// The exit status of the check.
enum CheckStatus {
    kNoProblem = 0,
    kProblemsFound = 1,
    kNotRead = 2,  // a file, a folder or the missions folder could not be read
};

// Takes each line the check prints: a problem or a note, or (`failure`) why
// a file or folder cannot be read.
using CheckLine = std::function<void(const QString& line, bool failure)>;

// Checks `paths`; `missions_folder` is the folder to check mission names
// against, empty for none.
int RunCampaignCheck(const QStringList& paths, const QString& missions_folder, const CheckLine& print);

// Runs the check `command_line` asks for, once the application exists and
// speaks the player's language: against its --missions folder, else the
// one the window remembers. The lines go to the terminal the program was
// started from (on Windows, the console of the program that started it);
// where there is none, into a message box once the check is done.
int CheckFromCommandLine(const CommandLine& command_line);

}  // namespace kestavon
