#include "problem_mending.h"

#include "campaign_file.h"
#include "list_history.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QUndoStack>

#include <string>
#include <utility>
#include <vector>

namespace kestavon {
namespace {

QString Tr(const char* english) { return QCoreApplication::translate("CheckWindow", english); }

// The list's edits made inside, as one step of its history named `name`.
template <typename Edits>
void AsOneStep(QListWidget& list, const QString& name, Edits edits) {
    QUndoStack& history = ListHistory(list);
    history.beginMacro(name);
    edits();
    history.endMacro();
}

void KeepFirst(QListWidget& list, std::size_t kept, const QString& name) {
    if (static_cast<std::size_t>(list.count()) <= kept) return;
    AsOneStep(list, name, [&] {
        while (static_cast<std::size_t>(list.count()) > kept) RemoveItem(list, list.count() - 1);
    });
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

QString RemedyCaption(ProblemRemedy remedy) {
    switch (remedy) {
    case ProblemRemedy::TakeOutMissingMissions:
        return Tr(QT_TRANSLATE_NOOP("CheckWindow", "Take Out the Missions the Folder Lacks"));
    case ProblemRemedy::KeepFirstPilots:
        return Tr(QT_TRANSLATE_NOOP("CheckWindow", "Keep the First 19 Pilots"));
    case ProblemRemedy::KeepFirstMissions:
        return Tr(QT_TRANSLATE_NOOP("CheckWindow", "Keep the First 51 Missions"));
    case ProblemRemedy::WriteCloseLetters:
        return Tr(QT_TRANSLATE_NOOP("CheckWindow", "Use the Letters the File Stores"));
    case ProblemRemedy::None:
        break;
    }
    return Tr(QT_TRANSLATE_NOOP("CheckWindow", "Mend"));
}

void MendValues(const BoundFields& fields, ProblemRemedy remedy, const MissionFolderListing* missions,
                TextEncoding encoding) {
    QListWidget& pilots = *BoundTo(fields, &CampaignEntry::pilot_names).list;
    QListWidget& mission_list = *BoundTo(fields, &CampaignEntry::mission_files).list;
    switch (remedy) {
    case ProblemRemedy::TakeOutMissingMissions: {
        if (!missions) return;
        // Of the entries the campaign file holds, from the last, so that the
        // rows still to look at keep their places.
        std::vector<int> missing;
        for (int row = std::min(mission_list.count(), static_cast<int>(kMissionKeys)) - 1; row >= 0; --row) {
            const QString name = mission_list.item(row)->text();
            if (!name.isEmpty() && !missions->Holds(name.toStdString())) missing.push_back(row);
        }
        if (missing.empty()) return;
        AsOneStep(mission_list, RemedyCaption(remedy), [&] {
            for (const int row : missing) RemoveItem(mission_list, row);
        });
        return;
    }
    case ProblemRemedy::KeepFirstPilots:
        KeepFirst(pilots, kPilotSections, RemedyCaption(remedy));
        return;
    case ProblemRemedy::KeepFirstMissions:
        KeepFirst(mission_list, kMissionKeys, RemedyCaption(remedy));
        return;
    case ProblemRemedy::WriteCloseLetters:
        for (const BoundField& bound : fields) {
            if (bound.text_box) {
                bound.text_box->setText(AsStored(bound.text_box->text(), encoding));
            } else if (bound.combo && bound.combo->isEditable()) {
                bound.combo->setEditText(AsStored(bound.combo->currentText(), encoding));
            } else if (bound.list) {
                std::vector<std::pair<int, QString>> renamed;
                for (int row = 0; row < bound.list->count(); ++row) {
                    const QString stored = AsStored(bound.list->item(row)->text(), encoding);
                    if (stored != bound.list->item(row)->text()) renamed.emplace_back(row, stored);
                }
                if (renamed.empty()) continue;
                AsOneStep(*bound.list, RemedyCaption(remedy), [&] {
                    for (const auto& [row, text] : renamed) RenameItem(*bound.list, row, text);
                });
            }
        }
        return;
    case ProblemRemedy::None:
        return;
    }
}

}  // namespace kestavon
