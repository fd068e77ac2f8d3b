// Centring a window on its screen as it loads: by the outer frame, whatever
// the window's size, also when the frame is known only once it shows.

#include "screen_centring.h"

#include <QList>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestScreenCentring : public QObject {
    Q_OBJECT

private slots:
    void centresOuterFrame_data();
    void centresOuterFrame();
    void leavesAMovedWindowAlone();
};

void TestScreenCentring::centresOuterFrame_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("small") << QSize(282, 123);
    QTest::newRow("odd sizes") << QSize(377, 341);
    QTest::newRow("tall and narrow") << QSize(40, 611);
}

// The frame's middle is the screen's middle, to the pixel.
void TestScreenCentring::centresOuterFrame() {
    QFETCH(QSize, client);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setFixedSize(client);

    kestavon::CentreWindowOnScreen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect screen = window.screen()->geometry();
    QTRY_VERIFY(window.frameGeometry().size() != client);
    // Room left of the frame and right of it, above it and below it.
    const auto margins = [&window, &screen] {
        const QRect outer = window.frameGeometry();
        return QList<int>{outer.left() - screen.left(), screen.right() - outer.right(),
                          outer.top() - screen.top(), screen.bottom() - outer.bottom()};
    };
    QTRY_VERIFY(qAbs(margins()[0] - margins()[1]) <= 1 && qAbs(margins()[2] - margins()[3]) <= 1);
}

// Once the window shows centred, moving it is the user's business.
void TestScreenCentring::leavesAMovedWindowAlone() {
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setFixedSize(282, 123);
    kestavon::CentreWindowOnScreen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.frameGeometry().size() != window.size());
    const QPoint centred = window.pos();

    window.move(centred + QPoint(40, 30));
    QTRY_COMPARE(window.pos(), centred + QPoint(40, 30));
}

QTEST_MAIN(TestScreenCentring)
#include "tst_screen_centring.moc"
