// The program's command line: the campaign file to open, the language of
// the windows, the Campaigns folder for this run and, where the program
// converts text itself, the code page to store it in.
#pragma once

#include <QString>
#include <QStringList>

namespace kestavon {

struct CommandLine {
    QStringList campaigns;  // the campaign files named (with --check, and folders), in order
    bool check = false;     // --check: check the campaigns named instead of opening the window
    QString missions;       // --missions FOLDER, for --check; empty when not given
    int code_page = 0;      // --code-page NUMBER; 0 when not given
    QString language;       // --language CODE, wherever it stands; empty when not given
    QString campaigns_folder;  // --campaigns FOLDER; empty when not given
    QString help;           // --help: the text to print, and nothing else to do
    QString error;          // why the command line cannot be followed
};

// Reads `arguments`, the program's name first:
//   kestavon [--language CODE] [--campaigns FOLDER] [--code-page NUMBER] [CAMPAIGN.cmg]
//   kestavon --check PATH... [--missions FOLDER] [--language CODE] [--code-page NUMBER]
// --language takes one of kLanguages (language.h) and refuses any other
// code with the reason.
// --campaigns takes the folder campaign files are written into and opened
// from for this run (not kept for the next).
// --code-page (not on Windows, whose own code page is used) takes one of
// kSingleByteCodePages (874 and 1250 to 1258) and refuses any other number
// with the reason.
CommandLine ReadCommandLine(const QStringList& arguments);

// Where the program converts text itself, makes the code page of
// `command_line` the system code page, or without one the code page of the
// locale, as Wine picks it.
void UseCodePageOf(const CommandLine& command_line);

}  // namespace kestavon
