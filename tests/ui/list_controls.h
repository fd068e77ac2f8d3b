// The controls that build each list of the main window, for the tests that
// work the lists.
#pragma once

#include <QMetaType>

namespace kestavon {

struct ListControls {
    const char* panel_button;  // shows the list's panel
    const char* box;
    const char* button;
    const char* list;
    const char* warning;
};

inline const ListControls kPilots = {"Command3", "Text5", "Command6", "List2",
                                     "You must enter a player name!"};
inline const ListControls kMissions = {"Command4", "Text2", "Command2", "List1",
                                       "You must enter a mission filename!"};

}  // namespace kestavon

Q_DECLARE_METATYPE(const kestavon::ListControls*)
