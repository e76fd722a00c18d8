#pragma once
#include "campos.h"

#include "core/screen.h"
#include "platform/animation_player.h"

#include <QStringList>

// Reference formulas and small calculators in two tabs: a strip of five calculator pages moved
// by a slider or a sliding page menu (three- and four-digit SMD codes, resistors in series and
// in parallel, an LED table, an inductor summary), and 13 formula sheets paged one at a time.
class Formulas final : public Screen {
    Q_OBJECT
    // Tab titles, 0 "Calculos" and 1 "Formulas", set on opening.
    Q_PROPERTY(QStringList titulos READ titulos NOTIFY titulos_changed)
    Q_PROPERTY(int select READ select NOTIFY imagem_changed)
    // The formula sheet's file name, "" until a pager press loads one.
    Q_PROPERTY(QString imagem READ imagem NOTIFY imagem_changed)
    // The language of the sheet loaded: each language has its own drawing of every sheet.
    Q_PROPERTY(QString idioma_imagem READ idioma_imagem NOTIFY imagem_changed)
    // The loaded sheet's title in that language, for screen readers; "" before the first load.
    Q_PROPERTY(QString titulo_imagem READ titulo_imagem NOTIFY imagem_changed)
    Q_PROPERTY(double telas_x READ telas_x NOTIFY telas_x_changed)
    Q_PROPERTY(bool sublinhado READ sublinhado NOTIFY resultados_changed)
    Q_PROPERTY(bool sublinhado2 READ sublinhado2 NOTIFY resultados_changed)
    Q_PROPERTY(QString resistencia READ resistencia NOTIFY resultados_changed)
    Q_PROPERTY(QString resistencia_4d READ resistencia_4d NOTIFY resultados_changed)
    Q_PROPERTY(QString resistencia_ser READ resistencia_ser NOTIFY resultados_changed)
    Q_PROPERTY(QString resistencia_p READ resistencia_p NOTIFY resultados_changed)
    // The series or parallel result is a message: a negative resistance was typed.
    Q_PROPERTY(bool aviso_ser READ aviso_ser NOTIFY resultados_changed)
    Q_PROPERTY(bool aviso_p READ aviso_p NOTIFY resultados_changed)
    Q_PROPERTY(AnimationPlayer* anim READ anim CONSTANT)
    Q_PROPERTY(bool virgula READ virgula CONSTANT)
    Q_PROPERTY(bool virgula_escrita READ virgula_escrita CONSTANT)
public:
    static constexpr int n_imagens = 13;
    static constexpr double largura_pagina = 720;
    static constexpr int n_paginas = 5;

    explicit Formulas(const Context& c);

    void opened() override;

    Q_INVOKABLE void campo_text_changed(const QString& name, const QString& text);
    // Formula pager.
    Q_INVOKABLE void direita_released();
    Q_INVOKABLE void esquerda_released();
    // The page menu: in when the panel stands out of view (left of 0), else out.
    Q_INVOKABLE void menu_butons_released(double botoes_x);
    // Any page button of `Botoes`, by element name; acts on press.
    Q_INVOKABLE void pagina_pressed(const QString& name);
    Q_INVOKABLE void slider_value_changed(double v);
    // The pointer leaves the slider (or the finger lifts): the strip snaps to a whole page.
    Q_INVOKABLE void slider_mouse_exited();
    Q_INVOKABLE void calcular_released();
    Q_INVOKABLE void calcular_4d_released();
    Q_INVOKABLE void sublinhado_toggled(bool checked);
    Q_INVOKABLE void sublinhado2_toggled(bool checked);
    Q_INVOKABLE void calcular_Rs_released();
    Q_INVOKABLE void calcular_Rp_released();
    Q_INVOKABLE void link_released();
    Q_INVOKABLE void voltar_released();
    // The inductor page's button to the inductor colour-code screen.
    Q_INVOKABLE void indutores_resist_released();

    // A page button's page, -1 for another name.
    static int pagina_de(const QString& botao);
    static QString nome_imagem(int n);
    // The sheets' title keys in picture order, from the built-in formula source.
    static const QStringList& chaves_das_folhas();
    static QStringList ler_chaves_das_folhas(const QString& fonte);

    QStringList titulos() const { return titulos_; }
    int select() const { return select_; }
    QString imagem() const { return imagem_; }
    QString idioma_imagem() const { return idioma_imagem_; }
    QString titulo_imagem() const { return titulo_imagem_; }
    double telas_x() const { return telas_x_; }
    double tela_pos() const { return tela_pos_; }
    double tela_pos_decimal() const { return tela_pos_decimal_; }
    bool sublinhado() const { return sublinhado_; }
    bool sublinhado2() const { return sublinhado2_; }
    QString resistencia() const { return resistencia_; }
    QString resistencia_4d() const { return resistencia_4d_; }
    QString resistencia_ser() const { return resistencia_ser_; }
    QString resistencia_p() const { return resistencia_p_; }
    bool aviso_ser() const { return aviso_ser_; }
    bool aviso_p() const { return aviso_p_; }
    AnimationPlayer* anim() { return &anim_; }
    // The fields take a comma; the pages write one.
    bool virgula() const;
    bool virgula_escrita() const;

signals:
    void titulos_changed();
    void imagem_changed();
    void telas_x_changed();
    void resultados_changed();

private:
    void carrega_imagem();
    void coloca_telas(double x);
    // An SMD code from its fields: the last is the multiplier digit, unless underlined.
    void calcula_smd(std::initializer_list<const char*> campos, bool sublinhado, QString* saida);
    bool algum_negativo(const char* const (&nomes)[5]) const;

    Campos campos_{"dig_1_3", "dig_2_3", "dig_3_3", "dig_1_4", "dig_2_4", "dig_3_4", "dig_4_4",
                   "R1s",     "R2s",     "R3s",     "R4s",     "R5s",     "Rp1",     "Rp2",
                   "Rp3",     "Rp4",     "Rp5"};
    QStringList titulos_;
    int select_ = 1;
    QString imagem_;
    QString idioma_imagem_;
    QString titulo_imagem_;
    double telas_x_ = 0;
    double tela_pos_ = 0;
    double tela_pos_decimal_ = 0;
    bool arrastado_ = false;  // the slider moved since the last snap
    bool sublinhado_ = false;
    bool sublinhado2_ = false;
    QString resistencia_, resistencia_4d_, resistencia_ser_, resistencia_p_;
    bool aviso_ser_ = false, aviso_p_ = false;
    AnimationPlayer anim_;
};
