#include "input.h"

#include "settings.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTouchEvent>

Input::Input(QObject* parent) : QObject(parent) {
    for (const auto& [name, b] : settings::action_bindings()) bind(name, b);
}

bool Input::is_pressed(const QString& action) const {
    auto it = bindings_.constFind(action);
    if (it == bindings_.constEnd()) return false;
    for (int k : it->keys)
        if (keys_.contains(k)) return true;
    return (buttons_ & it->buttons) != 0;
}

QSet<QString> Input::held_actions() const {
    QSet<QString> s;
    for (auto it = bindings_.cbegin(); it != bindings_.cend(); ++it)
        if (is_pressed(it.key())) s.insert(it.key());
    return s;
}

void Input::changed_from(const QSet<QString>& before) {
    const QSet<QString> after = held_actions();
    QStringList names = bindings_.keys();
    names.sort();  // a fixed order of reports
    for (const QString& a : names) {
        if (after.contains(a) && !before.contains(a)) emit action_pressed(a);
        if (!after.contains(a) && before.contains(a)) emit action_released(a);
    }
}

void Input::press_key(int key) {
    if (settings::back_keys().contains(key)) {
        emit back_key();
        return;
    }
    const auto before = held_actions();
    keys_.insert(key);
    emit activity();
    changed_from(before);
}

void Input::release_key(int key) {
    const auto before = held_actions();
    keys_.remove(key);
    emit activity();
    changed_from(before);
}

void Input::press_button(Qt::MouseButton b) {
    if (b == Qt::BackButton) {
        emit back_key();
        return;
    }
    const auto before = held_actions();
    buttons_ |= b;
    emit activity();
    changed_from(before);
}

void Input::release_button(Qt::MouseButton b) {
    const auto before = held_actions();
    buttons_ &= ~Qt::MouseButtons(b);
    emit activity();
    changed_from(before);
}

void Input::move_pointer_scene(QPointF scene) {
    const QPointF p = design_ ? design_->mapFromScene(scene) : scene;
    if (p == pointer_) return;
    pointer_ = p;
    emit activity();
    emit pointer_moved();
}

// Mouse events that a touch screen made up are already counted as the touch.
static bool from_touch(const QMouseEvent* e) {
    return e->pointingDevice() && e->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

bool Input::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (!e->isAutoRepeat()) press_key(e->key());
        break;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (!e->isAutoRepeat()) release_key(e->key());
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (from_touch(e)) break;
        move_pointer_scene(e->scenePosition());
        press_button(e->button());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (from_touch(e)) break;
        move_pointer_scene(e->scenePosition());
        release_button(e->button());
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        move_pointer_scene(e->scenePosition());
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* e = static_cast<QTouchEvent*>(event);
        if (e->points().isEmpty()) break;
        // A finger is the primary button of "left_click" and "touch".
        move_pointer_scene(e->points().first().scenePosition());
        if (event->type() == QEvent::TouchBegin) press_button(Qt::LeftButton);
        if (event->type() == QEvent::TouchEnd) release_button(Qt::LeftButton);
        break;
    }
    default:
        break;
    }
    return false;
}
