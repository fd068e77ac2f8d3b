// What Windows allows in a file name, for the Save As text that names the
// campaign file: the simulator reads the file on Windows, wherever
// Kestavon runs.
#pragma once

#include <string_view>

namespace kestavon {

// Whether `name` holds a character no Windows file name may hold: a control
// character or one of \ / : * ? " < > |.
bool HoldsForbiddenCharacter(std::string_view name);

// Whether Windows takes `name` for a device: its part before the first dot,
// without the blanks at its end, is CON, PRN, AUX, NUL, COM1 to COM9 or
// LPT1 to LPT9, in any letter case.
bool IsDeviceName(std::string_view name);

}  // namespace kestavon
