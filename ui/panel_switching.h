// The four buttons above the panels of Form1. Each press sets the visibility
// of five controls, always all five and in this order: the three panels,
// then the pressed button's pair, Show button before Hide button. The other
// pair is left alone, and nothing else changes; the current panel is kept
// nowhere but in these visibilities.
#pragma once

namespace kestavon {

struct PanelSwitchSpec {
    const char* button;
    bool frame1;  // "General Variables"
    bool frame2;  // "Campaign Missions"
    bool frame3;  // "Player Variables"
    const char* show_button;
    bool show_button_visible;
    const char* hide_button;
    bool hide_button_visible;
};

inline constexpr const char* kPanels[] = {"Frame1", "Frame2", "Frame3"};

inline constexpr PanelSwitchSpec kPanelSwitches[] = {
    {"Command3", false, false, true, "Command3", false, "Command7", true},
    {"Command7", true, false, false, "Command3", true, "Command7", false},
    {"Command4", false, true, false, "Command4", false, "Command8", true},
    {"Command8", true, false, false, "Command4", true, "Command8", false},
};

}  // namespace kestavon
