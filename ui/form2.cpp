#include "form2.h"

#include "application_icon.h"
#include "caption_fit.h"
#include "form2_controls.h"
#include "form_controls.h"
#include "kestavon_version.h"
#include "required_control.h"
#include "screen_centring.h"
#include "twips.h"
#include "window_font.h"

#include <QChar>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QString>

namespace kestavon {

namespace {

// Character 169 of code page 1252, the copyright sign; Unicode gives it the
// same number.
constexpr char16_t kCopyrightSign = 169;

// The box stands exactly as its table says only where every figure is a
// whole pixel.
static_assert(InWholePixels(kForm2Controls),
              "every left, top, width and height of Form2's controls is a multiple of 15 twips");

QWidget* MakeControl(const Form2ControlSpec& row, QWidget* parent) {
    const QString caption = row.caption ? QCoreApplication::translate("Form2", row.caption) : QString();
    switch (row.kind) {
    case Form2ControlKind::Image: {
        auto* image = new QLabel(parent);
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
        image->setLineWidth(1);
        image->setAlignment(Qt::AlignCenter);
        image->setPixmap(
            ApplicationIcon().pixmap(QSize(kForm2ImagePixels, kForm2ImagePixels)));
        image->setAccessibleName(QCoreApplication::translate("Form2", "Kestavon icon"));
        return image;
    }
    case Form2ControlKind::Label:
        return MakeLabel(caption, parent);
    case Form2ControlKind::CommandButton:
        return MakeCommandButton(caption, parent);
    }
    return nullptr;
}

}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A title bar with the caption and no buttons: no system menu, no close,
    // minimise or maximise button; the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QCoreApplication::translate("Form2", kForm2Caption));
    setWindowIcon(ApplicationIcon());
    setFont(WindowFont(false));
    setFixedSize(TwipsToPixels(kForm2ClientWidth), TwipsToPixels(kForm2ClientHeight));
    BuildControls();
    Control<QWidget>("Command1")->setFocus();
    connect(Control<QPushButton>("Command1"), &QPushButton::clicked, this, [this] {
        may_close_ = true;
        close();
    });
    QCoreApplication::instance()->installEventFilter(this);
    Load();
    FitCaptions(*this);
}

void Form2::closeEvent(QCloseEvent* event) {
    if (!may_close_) {
        event->ignore();
    }
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        may_close_ = true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form2::BuildControls() {
    for (const Form2ControlSpec& row : kForm2Controls) {
        QWidget* control = MakeControl(row, this);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
        control->setFont(WindowFont(row.bold));
    }
}

// Centres the box on the screen, as the main window is, and fills the
// version and copyright lines.
void Form2::Load() {
    CentreWindowOnScreen(*this);

    Control<QLabel>("Label2")->setText(QCoreApplication::translate("Form2", "Version %1.%2")
                                           .arg(kVersionMajor)
                                           .arg(kVersionMinor));
    Control<QLabel>("Label3")->setText(QCoreApplication::translate("Form2", "Copyright %1 2000 %2")
                                           .arg(QChar(kCopyrightSign), QString::fromUtf8(kOrganisationName)));
}

template <typename Widget>
Widget* Form2::Control(const char* name) const {
    return RequiredControl<Widget>(*this, name);
}

}  // namespace kestavon
