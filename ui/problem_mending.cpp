#include "problem_mending.h"

#include "campaign_file.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <string>

namespace kestavon {
namespace {

void KeepFirst(QListWidget& list, std::size_t kept) {
    while (static_cast<std::size_t>(list.count()) > kept) delete list.takeItem(list.count() - 1);
}

// The value as the file will store it, where its letters can be stored as
// close ones; a value with letters that cannot be stored at all stays as
// it is, for the player to mend.
QString AsStored(const QString& value, TextEncoding encoding) {
    const std::string utf8 = value.toStdString();
    if (!UnstorableCharacters(utf8, encoding).empty()) return value;
    return QString::fromStdString(ToUtf8(FromUtf8(utf8, encoding), encoding));
}

}  // namespace

void MendValues(const BoundFields& fields, ProblemRemedy remedy, const MissionFolderListing* missions,
                TextEncoding encoding) {
    QListWidget& pilots = *BoundTo(fields, &CampaignEntry::pilot_names).list;
    QListWidget& mission_list = *BoundTo(fields, &CampaignEntry::mission_files).list;
    switch (remedy) {
    case ProblemRemedy::TakeOutMissingMissions:
        if (!missions) return;
        // Of the entries the campaign file holds, from the last, so that the
        // rows still to look at keep their places.
        for (int row = std::min(mission_list.count(), static_cast<int>(kMissionKeys)) - 1; row >= 0; --row) {
            const QString name = mission_list.item(row)->text();
            if (!name.isEmpty() && !missions->Holds(name.toStdString())) delete mission_list.takeItem(row);
        }
        return;
    case ProblemRemedy::KeepFirstPilots:
        KeepFirst(pilots, kPilotSections);
        return;
    case ProblemRemedy::KeepFirstMissions:
        KeepFirst(mission_list, kMissionKeys);
        return;
    case ProblemRemedy::WriteCloseLetters:
        for (const BoundField& bound : fields) {
            if (bound.text_box) {
                bound.text_box->setText(AsStored(bound.text_box->text(), encoding));
            } else if (bound.combo && bound.combo->isEditable()) {
                bound.combo->setEditText(AsStored(bound.combo->currentText(), encoding));
            } else if (bound.list) {
                for (int row = 0; row < bound.list->count(); ++row) {
                    QListWidgetItem* item = bound.list->item(row);
                    const QString stored = AsStored(item->text(), encoding);
                    if (stored != item->text()) item->setText(stored);
                }
            }
        }
        return;
    case ProblemRemedy::None:
        return;
    }
}

}  // namespace kestavon
