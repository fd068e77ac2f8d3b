// The windows are drawn in Tahoma. Where the system has no Tahoma, the
// metric-compatible one that Debian ships with fonts-wine (in a folder that
// fontconfig does not scan) is registered with the program, so captions
// keep the widths the windows were laid out for.
#pragma once

namespace kestavon {

// Call after the QGuiApplication exists, before any text is drawn; any
// thread may. The bold face is registered too when the screen is at the
// design scale (AtDesignScale). Returns whether a font named Tahoma is
// available afterwards.
bool EnsureTahoma(bool at_design_scale);

}  // namespace kestavon
