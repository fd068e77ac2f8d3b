// The windows are drawn in Tahoma. Where the system has no Tahoma, the
// metric-compatible one that Debian ships with fonts-wine (in a folder that
// fontconfig does not scan) is registered with the program, so captions
// keep the widths the windows were laid out for.
#pragma once

namespace kestavon {

// Call once after the QGuiApplication exists, before any text is drawn.
// Returns whether a font named Tahoma is available afterwards.
bool EnsureTahoma();

}  // namespace kestavon
