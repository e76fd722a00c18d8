#pragma once
// The colour code shared by the resistor and inductor calculators: the colours, the five bands,
// the tables a calculator fills in, and the small objects its layout binds to.
#include <QObject>
#include <QString>
#include <array>
#include <optional>

namespace cores {

enum Cor { preto, marron, verm, laranja, amarelo, verde, azul, roxo, cinza, branco, dourado, prata, n_cores };

// The bands as the learner sees them on a five-band part; the four-band part has no third digit.
enum Faixa { digito1, digito2, digito3, multiplicador, tolerancia, n_faixas };

struct Cor_info {
    Cor cor;
    const char* stem;  // white is "branco_t" outside the tolerance band
    const char* tint;  // RRGGBB, multiplied into the band's picture
    int digito;        // -1: no digit
};

extern const std::array<Cor_info, n_cores> tabela_cores;

// A calculator's own tables. The digit bands are the same for every calculator.
struct Tabelas {
    // Power of ten per colour in the multiplier band; empty: the button is there but does nothing.
    std::array<std::optional<int>, n_cores> expoente;
    // Tolerance text per colour; nullptr: no button for that colour in the tolerance band.
    std::array<const char*, n_cores> tolerancia;
    // Prefix below 1000, from 1000 up to and with 1 000 000, and above.
    std::array<const char*, 3> prefixo;
    const char* destino_voltar;
};

// The element name of the colour's button in a band ("verm3", "branco4", "branco_t1").
QString nome_botao(Cor c, Faixa f);
// Whether the calculator's layout holds a button for that colour in that band.
bool tem_botao(const Tabelas& t, Cor c, Faixa f);
// The value written on a button: the digit, "×10K", "±5%"; "—" where the button does nothing.
QString legenda(const Tabelas& t, Cor c, Faixa f);
// The colour's name in the learner's language.
QString nome_cor(Cor c);

// Prefix rule of both readings: the number shown and the index into Tabelas::prefixo,
// from a value in hundredths of the unit (exact for every multiplier from 0.01 up).
struct Escala {
    double numero;
    int prefixo;
};
Escala escala(std::int64_t centesimos);

}  // namespace cores

// One digits row: the significant digits as one number and the multiplier.
class Linha_textos : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString res_4faixas12 READ res_4faixas12 NOTIFY changed)
    Q_PROPERTY(QString res_4faixas3 READ res_4faixas3 NOTIFY changed)
public:
    explicit Linha_textos(const QString& neutro, QObject* parent);
    QString res_4faixas12() const { return digitos_; }
    QString res_4faixas3() const { return mult_; }
    void set(const QString& digitos, const QString& mult);
signals:
    void changed();

private:
    QString digitos_, mult_;
};

// One result row: the shown number, its prefix and the tolerance.
class Linha_result : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString res_4faixasres READ res_4faixasres NOTIFY changed)
    Q_PROPERTY(QString res_4faixamult READ res_4faixamult NOTIFY changed)
    Q_PROPERTY(QString res_4faixas4 READ res_4faixas4 NOTIFY changed)
public:
    explicit Linha_result(const QString& neutro, QObject* parent);
    QString res_4faixasres() const { return numero_; }
    QString res_4faixamult() const { return prefixo_; }
    QString res_4faixas4() const { return tolerancia_; }
    void set_valor(const QString& numero, const QString& prefixo);
    void set_tolerancia(const QString& t);
signals:
    void changed();

private:
    QString numero_, prefixo_, tolerancia_;
};

// The band tints of one picture, as "#rrggbb"; "" while the band has no colour yet.
class Pintura : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString faixa READ faixa NOTIFY changed)
    Q_PROPERTY(QString faixa1 READ faixa1 NOTIFY changed)
    Q_PROPERTY(QString faixa2 READ faixa2 NOTIFY changed)
    Q_PROPERTY(QString faixa3 READ faixa3 NOTIFY changed)
    Q_PROPERTY(QString faixa4 READ faixa4 NOTIFY changed)
public:
    using QObject::QObject;
    QString faixa() const { return tints_[0]; }
    QString faixa1() const { return tints_[1]; }
    QString faixa2() const { return tints_[2]; }
    QString faixa3() const { return tints_[3]; }
    QString faixa4() const { return tints_[4]; }
    // Band element by its number in the picture: 0 is `faixa`, 1 is `faixa1` ...
    QString band(int i) const { return tints_.at(std::size_t(i)); }
    void set(int i, const QString& tint);
signals:
    void changed();

private:
    std::array<QString, 5> tints_;
};
