// What the program tells the system about itself: its name, its maker and
// its version, set once at start-up.

#include "application_setup.h"

#include <QCoreApplication>
#include <QTest>

class TestApplicationSetup : public QObject {
    Q_OBJECT

private slots:
    void identity();
};

void TestApplicationSetup::identity() {
    kestavon::ConfigureApplication();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kestavon"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quennard"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.0"));
}

QTEST_MAIN(TestApplicationSetup)
#include "tst_application_setup.moc"
