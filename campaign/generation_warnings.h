// The fixed warnings of Generate Campaign that the campaign check gives
// too, in English, marked for translation: Words gives the player's.
#pragma once

#include "player_text.h"

#include <string_view>

namespace kestavon {

inline constexpr std::string_view kForbiddenCharacterWarning = KESTAVON_TEXT(
    "Kestavon", "The file name cannot contain any of these characters: \\ / : * ? \" < > |");

inline constexpr std::string_view kDeviceNameWarning =
    KESTAVON_TEXT("Kestavon",
                  "The file name cannot be a name that Windows reserves for a device (CON, "
                  "PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9)!");

// %1: how many pilots the campaign file holds.
inline constexpr std::string_view kFirstPilotsWarning =
    KESTAVON_TEXT("Kestavon", "Only the first %1 pilot names are written to the campaign file!");

// %1: how many missions the campaign file holds.
inline constexpr std::string_view kFirstMissionsWarning = KESTAVON_TEXT(
    "Kestavon", "Only the first %1 mission filenames are written to the campaign file!");

}  // namespace kestavon
