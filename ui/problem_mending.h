// The remedies the Check Campaign window offers, applied to the main
// window's controls: only when the player chooses one.
#pragma once

#include "bound_fields.h"
#include "campaign_check.h"
#include "codepage.h"
#include "mission_folder.h"

#include <QString>

namespace kestavon {

// What the remedy does, as the Mend button and the lists' Undo name it:
// "Keep the First 19 Pilots"; "Mend" for none.
QString RemedyCaption(ProblemRemedy remedy);

// Takes the missions the missions folder lacks out of the mission list
// (`missions` is its listing; without one nothing is taken out), keeps the
// first pilots or missions the campaign file holds, or writes each value
// as `encoding` will store it, its letters replaced by their close ones.
// Each list's part of the remedy is one step of its history, which Undo
// takes back whole.
void MendValues(const BoundFields& fields, ProblemRemedy remedy, const MissionFolderListing* missions,
                TextEncoding encoding);

}  // namespace kestavon
