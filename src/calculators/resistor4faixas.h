#pragma once
#include "codigo_cores.h"

#include "core/screen.h"

#include <QStringList>
#include <QVariantList>
#include <cstdint>

// The colour-code calculator. Every press drives both pictures and both readings: the
// four-band one (two digits) and the five-band one (three digits), sharing multiplier and
// tolerance. This is the four-band resistor screen's logic and the base of the family:
// the five-band screen uses it as it is, the inductor screen gives it other tables.
class resistor : public Screen {
    Q_OBJECT
    Q_PROPERTY(Pintura* resistor READ pintura4 CONSTANT)
    Q_PROPERTY(Pintura* resistor1 READ pintura5 CONSTANT)
    Q_PROPERTY(Linha_textos* HBox_textos1 READ HBox_textos1 CONSTANT)
    Q_PROPERTY(Linha_textos* HBox_textos2 READ HBox_textos2 CONSTANT)
    Q_PROPERTY(Linha_result* HBox_result READ HBox_result CONSTANT)
    Q_PROPERTY(Linha_result* HBox_result1 READ HBox_result1 CONSTANT)
    // The colour buttons the layout draws, one map each (see botoes()).
    Q_PROPERTY(QVariantList botoes READ botoes CONSTANT)
    // The chosen button of each band, "" before its first press.
    Q_PROPERTY(QStringList selecao READ selecao NOTIFY selecao_changed)
    // False until the first digit or multiplier press: the readings still say nothing.
    Q_PROPERTY(bool tem_valor READ tem_valor NOTIFY selecao_changed)
    Q_PROPERTY(bool tem_tolerancia READ tem_tolerancia NOTIFY selecao_changed)
public:
    explicit resistor(const Context& c);

    void opened() override;

    // Every colour button, by element name; acts on press.
    Q_INVOKABLE void cor_pressed(const QString& name);
    Q_INVOKABLE void voltar_released();

    // Rewrites every text of the four rows but the two tolerance labels.
    void atualiza_valor();

    // What a label shows before the first press.
    static inline const QString neutro = QStringLiteral("\u2014");

    int digito1() const { return digito_[0]; }
    int digito2() const { return digito_[1]; }
    int digito3() const { return digito_[2]; }
    double multiplicador() const { return double(mult_centesimos_) / 100.0; }
    // In ohms (microhenries on the inductor screen); whole numbers on the resistor screens.
    double resultado_calc() const { return double(centesimos_[0]) / 100.0; }
    double resultado_calc2() const { return double(centesimos_[1]) / 100.0; }
    // The same two values exactly, in hundredths: 64-bit, since 9 990 000 000 needs more than 32.
    std::int64_t resultado_centesimos(int linha) const { return centesimos_[std::size_t(linha)]; }
    double resultado_mostr() const { return mostr_[0]; }
    double resultado_mostr2() const { return mostr_[1]; }

    Pintura* pintura4() { return &resistor_; }
    Pintura* pintura5() { return &resistor1_; }
    Linha_textos* HBox_textos1() { return &textos1_; }
    Linha_textos* HBox_textos2() { return &textos2_; }
    Linha_result* HBox_result() { return &result_; }
    Linha_result* HBox_result1() { return &result1_; }
    // name, faixa (column), cor (row), tinta, tinta_texto, legenda, nome_cor, ativo, metal.
    QVariantList botoes() const;
    QStringList selecao() const { return selecao_; }
    bool tem_valor() const { return tem_valor_; }
    bool tem_tolerancia() const { return tem_tolerancia_; }
    const cores::Tabelas& tabelas() const { return tabelas_; }

signals:
    void selecao_changed();

protected:
    resistor(const Context& c, const cores::Tabelas& tabelas);

private:
    void pinta(cores::Faixa f, cores::Cor c);

    const cores::Tabelas& tabelas_;
    std::array<int, 3> digito_{};
    std::int64_t mult_centesimos_ = 0;  // 0 until a multiplier colour is chosen
    std::array<std::int64_t, 2> centesimos_{};
    std::array<double, 2> mostr_{};
    Pintura resistor_{this}, resistor1_{this};
    Linha_textos textos1_{neutro, this}, textos2_{neutro, this};
    Linha_result result_{neutro, this}, result1_{neutro, this};
    QStringList selecao_ = QStringList(cores::n_faixas, QString());
    bool tem_valor_ = false;
    bool tem_tolerancia_ = false;
};
