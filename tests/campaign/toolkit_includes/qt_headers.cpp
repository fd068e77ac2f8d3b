// Each include below names a header the campaign core may not see.
#include <QString>
#include <QtCore/QString>
#include <qt6/QtCore/QString>
#include <qstring.h>
