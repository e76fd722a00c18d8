#pragma once
// A page of buttons, each leading to one screen; every menu holds its own table of links.
#include "core/screen.h"
#include "platform/animation_player.h"
#include "platform/loop.h"

#include <QStringList>
#include <span>

struct Menu_link {
    const char* button;
    const char* target;
};

class Menu_page : public Screen {
    Q_OBJECT
public:
    Menu_page(const Context& c, std::span<const Menu_link> links);

    // The banner, on every arrival.
    void opened() override;

    // Any button of the page, by element name.
    Q_INVOKABLE void button_released(const QString& name);

    // Where a button leads; empty for a name the page does not have.
    QString target_of(const QString& button) const;
    QStringList buttons() const;

private:
    std::span<const Menu_link> links_;
};

// The numbered menus: an interstitial on every arrival and a tutorial-video overlay
// that hides itself with "video_out" when its timer runs out.
class Video_menu : public Menu_page {
    Q_OBJECT
    Q_PROPERTY(Timer* Timer_video READ Timer_video CONSTANT)
    Q_PROPERTY(AnimationPlayer* anim READ anim CONSTANT)
public:
    Video_menu(const Context& c, std::span<const Menu_link> links);

    void opened() override;

    Timer* Timer_video() const { return timer_; }
    AnimationPlayer* anim() { return &anim_; }

private:
    Timer* timer_;
    AnimationPlayer anim_;
};
