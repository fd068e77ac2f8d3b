// The pilot and mission lists of Form1. Each is built one item at a time from
// the box beside it with that panel's "Add to List" button: the text is
// appended exactly as typed and the box cleared; an empty box only warns.
#pragma once

namespace kestavon {

struct EntryListSpec {
    const char* button;
    const char* box;
    const char* list;
    const char* empty_warning;
};

inline constexpr EntryListSpec kEntryLists[] = {
    {"Command6", "Text5", "List2", "You must enter a player name!"},
    {"Command2", "Text2", "List1", "You must enter a mission filename!"},
};

}  // namespace kestavon
