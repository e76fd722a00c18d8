#include "pagina_arduino.h"

#include "core/app_state.h"
#include "menus_settings.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

QString monta_sketch(std::initializer_list<Trecho_sketch> trechos) {
    QString out;
    for (const Trecho_sketch& t : trechos) {
        const QString codigo = QString::fromUtf8(t.codigo);
        if (!t.comentario.isEmpty()) {
            const qsizetype recuo = std::find_if(codigo.begin(), codigo.end(), [](QChar ch) { return ch != u' '; }) -
                                    codigo.begin();
            out += QString(recuo, u' ') + QStringLiteral("// ") + t.comentario + u'\n';
        }
        out += codigo;
    }
    if (out.endsWith(u'\n')) out.chop(1);
    return out;
}

namespace {

QString nome_do_tipo(Secao_arduino::Tipo t) {
    switch (t) {
    case Secao_arduino::Tipo::texto: return QStringLiteral("texto");
    case Secao_arduino::Tipo::lista: return QStringLiteral("lista");
    case Secao_arduino::Tipo::tabela: return QStringLiteral("tabela");
    case Secao_arduino::Tipo::codigo: return QStringLiteral("codigo");
    case Secao_arduino::Tipo::serial: return QStringLiteral("serial");
    case Secao_arduino::Tipo::figura: return QStringLiteral("figura");
    }
    return {};
}

}  // namespace

Pagina_arduino::Pagina_arduino(const Context& c, Fonte_arduino fonte) : Screen(c), conteudo_(fonte()) {}

void Pagina_arduino::opened() { app().banne_inf(); }

void Pagina_arduino::voltar_released() { nav().change_to(QStringLiteral("Menu_3")); }

QVariantList Pagina_arduino::passos() const {
    QVariantList out;
    for (const Passo_arduino& p : conteudo_.passos) {
        QVariantList secoes;
        for (const Secao_arduino& s : p.secoes) {
            QVariantList linhas;
            for (const QStringList& l : s.linhas) linhas << QVariant(l);
            secoes << QVariantMap{{QStringLiteral("tipo"), nome_do_tipo(s.tipo)},
                                  {QStringLiteral("titulo"), s.titulo},
                                  {QStringLiteral("texto"), s.texto},
                                  {QStringLiteral("linhas"), linhas}};
        }
        out << QVariantMap{{QStringLiteral("titulo"), p.titulo}, {QStringLiteral("secoes"), secoes}};
    }
    return out;
}

Projeto_arduino::Projeto_arduino(const Context& c, Fonte_arduino fonte) : Pagina_arduino(c, fonte) {}

double Projeto_arduino::largura_imagens() const {
    const double passos = double(conteudo().passos.size());
    return std::max(passos * largura_pagina, largura_pagina + curso_minimo);
}

int Projeto_arduino::passo_visivel() const {
    const int ultimo = int(conteudo().passos.size()) - 1;
    return std::clamp(int(std::lround(-imagens_.x() / largura_pagina)), 0, std::max(ultimo, 0));
}

void Projeto_arduino::slider_value_changed(double v) {
    const QPointF p(-v, 0);
    if (p == imagens_) return;
    imagens_ = p;
    emit imagens_changed();
}

void Projeto_arduino::referencia_released() { open_url(settings::arduino_referencia_url); }

Arduino_Joystick::Arduino_Joystick(const Context& c) : Projeto_arduino(c, conteudo_arduino::Arduino_Joystick) {}

Arduino_buzzer::Arduino_buzzer(const Context& c) : Projeto_arduino(c, conteudo_arduino::Arduino_buzzer) {}

void Arduino_buzzer::Link_linguagem1_released() { open_url(settings::arduino_bluetooth_lampadas_url); }
