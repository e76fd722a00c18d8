#include "animation_player.h"

void AnimationPlayer::play(const QString& name) {
    current_ = name;
    playing_ = true;
    log_ << name;
    emit changed();
    emit started(name);
}

void AnimationPlayer::stop() {
    if (!playing_) return;
    playing_ = false;
    emit changed();
    emit stopped();
}

void AnimationPlayer::seek_start() { emit seeked(); }

void AnimationPlayer::report_finished(const QString& name) {
    if (name != current_ || !playing_) return;
    playing_ = false;
    emit changed();
    emit finished(name);
}
