#pragma once
// One dictionary with typed entries in one file, written atomically.
#include <QString>
#include <QVariantMap>
#include <optional>

class Save_storage {
public:
    explicit Save_storage(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }
    bool exists() const;
    // nullopt when the file cannot be read or does not hold one dictionary.
    std::optional<QVariantMap> read() const;
    // The old file stays whole until the new one is complete; on failure `error` says why.
    bool write(const QVariantMap& dict, QString* error = nullptr) const;
    // Moves an unreadable file aside so that it is not lost. Only a plain file is moved: a folder
    // in the file's place is not ours to move.
    bool keep_aside(const QString& suffix = QStringLiteral(".bad")) const;

    // The per-user data directory, or `dir` when given.
    static QString default_path(const QString& dir = {});

private:
    QString path_;
};
