// The about box: the program's icon, its name, its version and the copyright
// line, closed with OK. It is a window of its own, shown beside the main
// window and not over it, so the main window stays usable while it is open.
//
// Every control carries its own name as its objectName ("Image1", "Label1",
// "Label2", "Label3", "Command1").
#pragma once

#include <QWidget>

namespace kestavon {

class Form2 final : public QWidget {
public:
    // Builds the box and runs its Load, which centres it on the screen and
    // fills the version and copyright labels; show() then opens it with the
    // focus on OK. OK closes the box and deletes it, so each new about box
    // is built and centred afresh.
    explicit Form2(QWidget* parent = nullptr);

protected:
    // A close request from outside the box (a close button that a window
    // manager adds anyway, Alt+F4) is refused: only OK closes the box, and
    // the end of the program, which the box learns of from the application's
    // quit event.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Load();

    template <typename Widget>
    Widget* Control(const char* name) const;

    bool may_close_ = false;
};

}  // namespace kestavon
