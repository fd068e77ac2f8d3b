// Marks in the mission list the entries that name no file in the missions
// folder, which the simulator would not find: in a colour of their own and
// with a note after the name, both in what the list shows only, never in
// the entry's text; a screen reader reads the note with the entry, and the
// tooltip names the folder looked in. The marks follow the list as entries
// come, go or change, and the folder as files come or go; with no missions
// folder there are none.
#pragma once

class QListWidget;

namespace kestavon {

class MissionsFolder;

void MarkMissionsNotFound(QListWidget& list, MissionsFolder& folder);

}  // namespace kestavon
