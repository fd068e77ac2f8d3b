// Campaign files for window tests: the core's golden files and whole-file
// reading and writing.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace kestavon {

// A golden file of tests/campaign/fixtures, by name.
inline QByteArray Golden(const char* name) {
    QFile file(QDir(QStringLiteral(KESTAVON_CAMPAIGN_FIXTURES)).filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", name);
    }
    return file.readAll();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteContents(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace kestavon
