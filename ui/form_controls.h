// The kinds of control both windows are made of, built the same way in each.
#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace kestavon {

// A left-aligned label that keeps the size it is given.
QLabel* MakeLabel(const QString& caption, QWidget* parent);

// A command button that is neither the default nor the cancel button: Enter
// and Escape do not press it, only a click or the space bar.
QPushButton* MakeCommandButton(const QString& caption, QWidget* parent);

}  // namespace kestavon
