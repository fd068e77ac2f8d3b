/*
 * Compares the primary screen's pixel ratio and logical dpi with fixed values; without a screen
 * the answer is false.
 */
#include "design_scale.h"

#include <QGuiApplication>
#include <QScreen>

namespace kestavon {

namespace {

constexpr double kDesignDotsPerInch = 96.0;

}  // namespace

bool AtDesignScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() == 1.0 &&
           screen->logicalDotsPerInch() == kDesignDotsPerInch;
}

}  // namespace kestavon
