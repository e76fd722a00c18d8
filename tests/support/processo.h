#pragma once
// For tests that start the app as a process of its own and read what it leaves on disk.
#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

// The test's environment with the app drawn offscreen.
inline QProcessEnvironment environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// A file's bytes, empty when it cannot be read.
inline QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
