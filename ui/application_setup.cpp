#include "application_setup.h"

#include "fallback_fonts.h"
#include "window_font.h"

#include <QApplication>
#include <QStyleFactory>

namespace kestavon {

void ConfigureApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    EnsureTahoma();
    QApplication::setFont(WindowFont(false));
}

}  // namespace kestavon
