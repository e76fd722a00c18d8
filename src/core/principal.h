#pragma once
#include "screen.h"

#include "platform/animation_player.h"

// The main menu and its settings panel.
class Principal : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString politica_priv READ politica_priv NOTIFY politica_priv_changed)
    Q_PROPERTY(AnimationPlayer* anim READ anim CONSTANT)
public:
    explicit Principal(const Context& c);

    void opened() override;
    void back_key() override;

    // Topic buttons, the measurements, formulas and next-menu buttons, by element name.
    Q_INVOKABLE void button_released(const QString& name);
    Q_INVOKABLE void Config_released();
    Q_INVOKABLE void Menu_out_released();
    // A language button, by element name (Set_ingles ... Set_polones).
    Q_INVOKABLE void language_released(const QString& name);
    Q_INVOKABLE void ajuda_traducao_released();
    // Reopens the menu so that texts filled at opening are taken again.
    Q_INVOKABLE void atualiza_lingua();

    QString politica_priv() const { return politica_priv_; }
    AnimationPlayer* anim() { return &anim_; }

    static QString target_of(const QString& button);
    static QString locale_of(const QString& button);

signals:
    void politica_priv_changed();

private:
    QString politica_priv_;
    AnimationPlayer anim_;
    bool language_chosen_ = false;
};
