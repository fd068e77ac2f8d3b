#include "draft_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>

namespace kestavon {

WindowDraft TakeDraft(const BoundFields& fields, const std::optional<KnownCampaign>& campaign) {
    WindowDraft draft;
    draft.taken = QDateTime::currentDateTimeUtc();
    draft.campaign = campaign;
    for (const BoundField& bound : fields) {
        if (bound.text_box) {
            draft.texts.insert(bound.text_box->objectName(), bound.text_box->text());
        } else if (bound.combo) {
            draft.texts.insert(bound.combo->objectName(), bound.combo->currentText());
        } else {
            QStringList items;
            items.reserve(bound.list->count());
            for (int row = 0; row < bound.list->count(); ++row) items << bound.list->item(row)->text();
            draft.lists.insert(bound.list->objectName(), items);
            draft.texts.insert(bound.item_box->objectName(), bound.item_box->text());
        }
    }
    return draft;
}

void FillFromDraft(const BoundFields& fields, const WindowDraft& draft) {
    for (const BoundField& bound : fields) {
        if (bound.text_box) {
            bound.text_box->setText(draft.texts.value(bound.text_box->objectName()));
        } else if (bound.combo && bound.combo->isEditable()) {
            bound.combo->setEditText(draft.texts.value(bound.combo->objectName()));
        } else if (bound.combo) {
            const QString text = draft.texts.value(bound.combo->objectName());
            bound.combo->setCurrentIndex(text.isEmpty() ? -1 : bound.combo->findText(text, Qt::MatchExactly));
        } else {
            bound.list->clear();
            bound.list->addItems(draft.lists.value(bound.list->objectName()));
            bound.item_box->setText(draft.texts.value(bound.item_box->objectName()));
        }
    }
}

}  // namespace kestavon
