#pragma once
// Named input actions with their bindings, the pointer, and the device back key.
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QStringList>

class QQuickItem;

struct Action_binding {
    QList<int> keys;             // Qt::Key values
    Qt::MouseButtons buttons;    // pointer buttons (a touch counts as the left button)
};

class Input : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPointF pointer READ pointer NOTIFY pointer_moved)
public:
    explicit Input(QObject* parent = nullptr);

    void bind(const QString& action, Action_binding binding) { bindings_[action] = binding; }
    Action_binding binding(const QString& action) const { return bindings_.value(action); }
    QStringList actions() const { return bindings_.keys(); }

    Q_INVOKABLE bool is_pressed(const QString& action) const;
    // A key or a pointer button is down.
    bool anything_held() const { return !keys_.isEmpty() || buttons_ != Qt::NoButton; }
    // The pointer in design units of the stage.
    QPointF pointer() const { return pointer_; }
    // The item whose coordinates are design units (the stage).
    void set_design_item(QQuickItem* item) { design_ = item; }

    // Watches a window's events; returns false so that delivery goes on.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Direct feeding, for tests and for the script driver's held actions.
    void press_key(int key);
    void release_key(int key);
    void press_button(Qt::MouseButton b);
    void release_button(Qt::MouseButton b);
    void move_pointer_scene(QPointF scene);

signals:
    void action_pressed(const QString& action);
    void action_released(const QString& action);
    void back_key();
    void pointer_moved();
    // Any key or button pressed or released, or the pointer moved (before the other signals).
    void activity();

private:
    QSet<QString> held_actions() const;
    void changed_from(const QSet<QString>& before);
    QHash<QString, Action_binding> bindings_;
    QSet<int> keys_;
    Qt::MouseButtons buttons_;
    QPointF pointer_;
    QQuickItem* design_ = nullptr;
};
