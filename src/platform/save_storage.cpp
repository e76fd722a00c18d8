#include "save_storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

bool Save_storage::exists() const { return QFileInfo::exists(path_); }

std::optional<QVariantMap> Save_storage::read() const {
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // A save file is tiny; anything huge is not ours.
    if (f.size() > 1 << 20) return std::nullopt;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    return doc.object().toVariantMap();
}

bool Save_storage::write(const QVariantMap& dict, QString* error) const {
    auto failed = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString dir = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(dir)) return failed(QStringLiteral("cannot make the folder %1").arg(dir));
    // A folder in the file's place stays; QSaveFile would only find out at the very end.
    if (QFileInfo(path_).isDir()) return failed(QStringLiteral("%1 is a folder").arg(path_));
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly)) return failed(f.errorString());
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(dict)).toJson(QJsonDocument::Indented);
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return failed(why);
    }
    if (!f.commit()) return failed(f.errorString());
    return true;
}

bool Save_storage::keep_aside(const QString& suffix) const {
    if (!QFileInfo(path_).isFile()) return false;
    const QString aside = path_ + suffix;
    QFile::remove(aside);
    return QFile::rename(path_, aside);
}

QString Save_storage::default_path(const QString& dir) {
    const QString base = dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dir;
    return QDir(base).filePath(QStringLiteral("savegame.save"));
}
