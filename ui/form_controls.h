// The kinds of control both windows are made of, built the same way in each.
#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace kestavon {

// A left-aligned label that keeps the size it is given.
QLabel* MakeLabel(const QString& caption, QWidget* parent);

// A command button as on Windows: a click, the space bar, or Return or Enter
// while it has the focus press it. It is neither the default nor the cancel
// button, so Return and Enter in another control, and Escape, press nothing.
QPushButton* MakeCommandButton(const QString& caption, QWidget* parent);

}  // namespace kestavon
