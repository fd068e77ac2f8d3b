#include "application_setup.h"

#include "accessible_interfaces.h"
#include "application_style.h"
#include "fallback_fonts.h"
#include "kestavon_version.h"
#include "window_font.h"

#include <QApplication>
#include <QString>

namespace kestavon {

void NameApplication() {
    QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QCoreApplication::setOrganizationName(QString::fromUtf8(kOrganisationName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(kVersionText));
}

void ConfigureApplication() {
    NameApplication();
    // The menu bar belongs inside the main window, where its height counts
    // towards the outer size; asking the desktop for a global menu bar would
    // also cost a session-bus round trip at start-up.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new ApplicationStyle());
    EnsureTahoma();
    QApplication::setFont(WindowFont(false));
    InstallAccessibleInterfaces();
}

}  // namespace kestavon
