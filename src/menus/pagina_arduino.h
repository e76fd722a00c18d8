#pragma once
// The Arduino pages: one logic for every page, which differ only in their content. A page is a
// list of steps, each a list of sections (text, parts, wiring table, sketch, serial output, picture).
#include "core/screen.h"

#include <QPointF>
#include <QVariantList>
#include <vector>

struct Secao_arduino {
    enum class Tipo { texto, lista, tabela, codigo, serial, figura };
    Tipo tipo = Tipo::texto;
    QString titulo;
    QString texto;                         // rich text, the sketch, the serial output or a picture file
    std::vector<QStringList> linhas = {};  // list items (one cell) or table rows (two cells)
};

struct Passo_arduino {
    QString titulo;
    std::vector<Secao_arduino> secoes;
};

struct Conteudo_arduino {
    QString titulo;
    std::vector<Passo_arduino> passos;
};

// A sketch is written as pieces of code, each after a comment in the page's language; the comment
// takes the indentation of the code under it. The code itself is never translated.
struct Trecho_sketch {
    QString comentario;  // empty: no comment line
    const char* codigo;  // one or more whole lines, each ending in '\n'
};
QString monta_sketch(std::initializer_list<Trecho_sketch> trechos);

using Fonte_arduino = Conteudo_arduino (*)();

class Pagina_arduino : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString titulo READ titulo CONSTANT)
    Q_PROPERTY(QVariantList passos READ passos CONSTANT)
public:
    Pagina_arduino(const Context& c, Fonte_arduino fonte);

    // The banner, on every arrival.
    void opened() override;

    // The page's own way back; the device back key leads to the same menu.
    Q_INVOKABLE void voltar_released();

    const Conteudo_arduino& conteudo() const { return conteudo_; }
    QString titulo() const { return conteudo_.titulo; }
    // For the layout: [{titulo, secoes: [{tipo, titulo, texto, linhas}]}].
    QVariantList passos() const;

private:
    Conteudo_arduino conteudo_;
};

// A project page: its steps lie side by side on one wide strip `imagens`, one page wide each,
// which `slider` moves to the left.
class Projeto_arduino : public Pagina_arduino {
    Q_OBJECT
    Q_PROPERTY(QPointF imagens READ imagens NOTIFY imagens_changed)
    Q_PROPERTY(double largura_imagens READ largura_imagens CONSTANT)
    Q_PROPERTY(double slider_maximo READ slider_maximo CONSTANT)
    Q_PROPERTY(int passo_visivel READ passo_visivel NOTIFY imagens_changed)
public:
    static constexpr double largura_pagina = 720;
    // The shortest travel the slider is given, for a strip of few steps.
    static constexpr double curso_minimo = 1000;

    Projeto_arduino(const Context& c, Fonte_arduino fonte);

    Q_INVOKABLE void slider_value_changed(double v);
    // The Arduino language reference.
    Q_INVOKABLE void referencia_released();

    QPointF imagens() const { return imagens_; }
    double largura_imagens() const;
    double slider_maximo() const { return largura_imagens() - largura_pagina; }
    // The step that fills most of the page.
    int passo_visivel() const;

signals:
    void imagens_changed();

private:
    QPointF imagens_;
};

class Arduino_Joystick : public Projeto_arduino {
    Q_OBJECT
public:
    explicit Arduino_Joystick(const Context& c);
};

class Arduino_buzzer : public Projeto_arduino {
    Q_OBJECT
public:
    explicit Arduino_buzzer(const Context& c);
    // A tutorial on switching lamps over Bluetooth: the next project after this one.
    Q_INVOKABLE void Link_linguagem1_released();
};

// The content of each page, built in the active language.
namespace conteudo_arduino {
Conteudo_arduino Arduino();
Conteudo_arduino Arduino_Sensor_vibracao();
Conteudo_arduino Arduino_Lm35();
Conteudo_arduino Arduino_Hall();
Conteudo_arduino Arduino_DHT11();
Conteudo_arduino Arduino_Bluetooth();
Conteudo_arduino Arduino_rele();
Conteudo_arduino Arduino_NTC();
Conteudo_arduino Arduino_Joystick();
Conteudo_arduino Arduino_buzzer();
}  // namespace conteudo_arduino
