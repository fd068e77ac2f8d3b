// The answer to a command line that asks for no window: the help that
// --help asks for, or the reason the command line cannot be followed. It
// goes where the player can read it: the terminal the program was started
// from, or, where the program has none, a message box.
#pragma once

#include "command_line.h"
#include "toolkit_services.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace kestavon {

enum class AnswerPlace {
    Console,     // the help on standard output, a refusal on standard error
    MessageBox,  // a box captioned "Kestavon": the help as information, a refusal as a stop
};

// kestavon.exe is a Windows desktop program, which Windows starts without a
// console, also from a command prompt: what it printed would be lost.
#ifdef Q_OS_WIN
inline constexpr AnswerPlace kAnswerPlace = AnswerPlace::MessageBox;
#else
inline constexpr AnswerPlace kAnswerPlace = AnswerPlace::Console;
#endif

// Shows a message box and returns once it is closed.
using ShowMessageBox = std::function<void(const std::string& text, MessageStyle style)>;

// Answers `command_line` at `place` when it asks for no window, and gives
// the program's exit status: 0 after the help, 1 after a refusal. Nothing,
// and nothing shown, when the program is to start. `show` is called only
// for a message box; `out` and `err` are written only on the console.
std::optional<int> AnswerCommandLine(const CommandLine& command_line, AnswerPlace place,
                                     const ShowMessageBox& show, std::FILE* out = stdout,
                                     std::FILE* err = stderr);

}  // namespace kestavon
