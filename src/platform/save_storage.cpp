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

bool Save_storage::write(const QVariantMap& dict) const {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QJsonDocument(QJsonObject::fromVariantMap(dict)).toJson(QJsonDocument::Indented));
    return f.commit();
}

bool Save_storage::keep_aside(const QString& suffix) const {
    const QString aside = path_ + suffix;
    QFile::remove(aside);
    return QFile::rename(path_, aside);
}

QString Save_storage::default_path(const QString& dir) {
    const QString base = dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dir;
    return QDir(base).filePath(QStringLiteral("savegame.save"));
}
