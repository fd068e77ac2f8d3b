// The controls that build each list of the main window, for the tests that
// work the lists, and the steps that build a list as a player does.
#pragma once

#include "form1_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMetaType>
#include <QPushButton>
#include <QStringList>
#include <QTest>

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

// The list's items, in order.
inline QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
    return items;
}

// Shows the list's panel and adds the items with its button, as a user would.
inline QListWidget* ListWith(Form1Fixture& form, const ListControls* controls, const QStringList& items) {
    form.Control<QPushButton>(controls->panel_button)->click();
    for (const QString& text : items) {
        QTest::keyClicks(form.Control<QLineEdit>(controls->box), text);
        form.Control<QPushButton>(controls->button)->click();
    }
    return form.Control<QListWidget>(controls->list);
}

}  // namespace kestavon

Q_DECLARE_METATYPE(const kestavon::ListControls*)
