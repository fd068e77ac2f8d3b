#include "unwritten_changes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QUndoStack>
#include <QWidget>

#include <algorithm>

namespace kestavon {

namespace {

const char kDiscardQuestion[] = QT_TRANSLATE_NOOP(
    "Form1",
    "The campaign in this window has changes that are not yet written to a campaign file. "
    "Discard the changes?");
const char kDiscard[] = QT_TRANSLATE_NOOP("Form1", "Discard");

}  // namespace

UnwrittenChanges::UnwrittenChanges(QWidget& window) : QObject(&window) {
    // The boxes of editable combo boxes are among these.
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        texts_.insert(box, [box] { return box->text(); });
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) { Note(box, text); });
    }
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (combo->isEditable()) continue;
        texts_.insert(combo, [combo] { return combo->currentText(); });
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { Note(combo, combo->currentText()); });
    }
    for (QListWidget* list : window.findChildren<QListWidget*>()) {
        auto* history = list->findChild<QUndoStack*>(QString(), Qt::FindDirectChildrenOnly);
        if (!history) continue;
        histories_ << history;
        connect(history, &QUndoStack::indexChanged, this, &UnwrittenChanges::changed);
    }
    for (auto box = texts_.cbegin(); box != texts_.cend(); ++box) settled_.insert(box.key(), box.value()());
}

bool UnwrittenChanges::Any() const {
    return marked_ || !differing_.isEmpty() ||
           std::any_of(histories_.cbegin(), histories_.cend(),
                       [](const QUndoStack* history) { return !history->isClean(); });
}

void UnwrittenChanges::Clear() {
    for (auto box = texts_.cbegin(); box != texts_.cend(); ++box) settled_.insert(box.key(), box.value()());
    differing_.clear();
    marked_ = false;
    for (QUndoStack* history : histories_) history->clear();
    emit changed();
}

void UnwrittenChanges::MarkUnwritten() {
    marked_ = true;
    for (QUndoStack* history : histories_) history->clear();
    emit changed();
}

void UnwrittenChanges::Note(const QObject* box, const QString& text) {
    if (text == settled_.value(box)) {
        differing_.remove(box);
    } else {
        differing_.insert(box);
    }
    emit changed();
}

bool UnwrittenChanges::MayDiscard(ToolkitServices& services) const {
    return !Any() || services.Confirm(QCoreApplication::translate("Form1", kDiscardQuestion).toStdString(),
                                        QCoreApplication::translate("Form1", kDiscard).toStdString());
}

}  // namespace kestavon
