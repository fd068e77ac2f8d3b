// Typing a text into a control key by key, as a keyboard of any language
// types it: each character is a key press that carries it, so letters that
// no key of a US keyboard gives ("Ж", "ł") are typed too.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace kestavon {

inline void TypeText(QWidget* control, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

}  // namespace kestavon
