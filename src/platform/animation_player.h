#pragma once
// Keyframe animations played by name: the logic plays, the layout maps names to QML animations.
#include <QObject>
#include <QStringList>

class AnimationPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString current READ current NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(QString animation_log READ animation_log NOTIFY changed)
public:
    using QObject::QObject;

    Q_INVOKABLE void play(const QString& name);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void seek_start();
    // The layout reports the end of an animation it played.
    Q_INVOKABLE void report_finished(const QString& name);

    QString current() const { return current_; }
    bool playing() const { return playing_; }
    QString animation_log() const { return log_.join(','); }
    QStringList log() const { return log_; }

signals:
    void started(const QString& name);
    void stopped();
    void seeked();
    void finished(const QString& name);
    void changed();

private:
    QString current_;
    bool playing_ = false;
    QStringList log_;
};
