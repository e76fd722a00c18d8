#include "navigator.h"

#include "loop.h"
#include "stage.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTimer>

void Page::back_key() {
    if (navigator_ && !back_target_.isEmpty()) navigator_->change_to(back_target_);
}

Navigator::Navigator(Loop& loop, Stage* stage, QObject* parent) : QObject(parent), loop_(loop), stage_(stage) {
    loop_.add_end_of_frame(this, [this] { apply_pending(); });
}

Navigator::~Navigator() {
    if (item_) delete item_.data();
    current_.reset();
}

void Navigator::add(Page_kind kind) {
    if (!kinds_.contains(kind.id)) order_ << kind.id;
    kinds_.insert(kind.id, std::move(kind));
}

const Page_kind* Navigator::kind(const QString& id) const {
    auto it = kinds_.constFind(id);
    return it == kinds_.constEnd() ? nullptr : &it.value();
}

void Navigator::change_to(const QString& id) {
    if (!kinds_.contains(id)) {
        qWarning("No screen named %s", qPrintable(id));
        return;
    }
    pending_ = id;
    if (!posted_) {
        posted_ = true;
        QMetaObject::invokeMethod(this, [this] { apply_pending(); }, Qt::QueuedConnection);
    }
}

void Navigator::reload() {
    if (current_) change_to(current_->screen_id());
}

void Navigator::apply_pending() {
    posted_ = false;
    if (pending_.isEmpty()) return;
    const QString id = pending_;
    pending_.clear();
    const Page_kind& k = kinds_[id];

    if (current_) current_->leaving();
    // The layout refers to the logic, so it goes first.
    if (item_) delete item_.data();
    current_.reset();

    current_.reset(k.make());
    current_->id_ = id;
    current_->back_target_ = k.back_target;
    current_->navigator_ = this;
    Page* page = current_.get();
    auto busy = [page] { return page->wants_frames(); };
    loop_.add_frame_work(
        page,
        [page](double dt) {
            page->rests_ &= ~Page::rests_process;
            page->process(dt);
        },
        busy);
    loop_.add_fixed_work(
        page,
        [page](double dt) {
            page->rests_ &= ~Page::rests_physics;
            page->physics_process(dt);
        },
        busy);
    if (stage_ && k.layout.isValid()) item_ = stage_->build(k.layout, page);
    page->opened();
    emit changed(id);
}

QQuickItem* Navigator::current_item() const { return item_.data(); }

void Navigator::back_key() {
    if (auto_quit_) {
        quit();
        return;
    }
    if (current_) current_->back_key();
}

void Navigator::quit() {
    quit_requested_ = true;
    emit quitting();
    if (!record_quit_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
