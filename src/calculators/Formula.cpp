#include "Formula.h"

#include "core/app_state.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "platform/translator.h"

#include <QFile>

#include <cmath>
#include <vector>

namespace {

struct Pagina {
    const char* botao;
    int pagina;
};
const Pagina paginas[] = {
    {"Res_smd", 0}, {"Res_smd_p", 1}, {"Led", 2}, {"Indutores", 3}, {"res_serie_paral", 4},
};

const char* const serie[] = {"R1s", "R2s", "R3s", "R4s", "R5s"};
const char* const paralelo[] = {"Rp1", "Rp2", "Rp3", "Rp4", "Rp5"};

}  // namespace

Formulas::Formulas(const Context& c) : Screen(c) {}

bool Formulas::virgula() const { return decimal_comma(translator().locale()); }
bool Formulas::virgula_escrita() const { return writes_decimal_comma(translator().locale()); }

void Formulas::opened() {
    titulos_ = {qtTrId("Calculos"), qtTrId("Formulas")};
    emit titulos_changed();
    app().banne_inf();
    anim_.play(QStringLiteral("Butons_in"));
}

void Formulas::campo_text_changed(const QString& name, const QString& text) { campos_.set(name, text); }

QString Formulas::nome_imagem(int n) { return QStringLiteral("Capturar%1.JPG").arg(n); }

QStringList Formulas::ler_chaves_das_folhas(const QString& fonte) {
    QStringList chaves;
    for (const QString& linha : fonte.split(QLatin1Char('\n'))) {
        const QString l = linha.trimmed();
        if (l.startsWith(QLatin1String("sheet "))) chaves << l.mid(6).trimmed();
    }
    return chaves;
}

const QStringList& Formulas::chaves_das_folhas() {
    static const QStringList chaves = [] {
        QFile f(QStringLiteral(":/calculators/formulas.txt"));
        if (!f.open(QIODevice::ReadOnly)) qFatal("The formula source is not built in");
        return ler_chaves_das_folhas(QString::fromUtf8(f.readAll()));
    }();
    return chaves;
}

void Formulas::carrega_imagem() {
    imagem_ = nome_imagem(select_);
    // Taken at each load, so a language chosen meanwhile shows from the next page turn on.
    const QString idioma = translator().locale();
    idioma_imagem_ = Translator::known(idioma) ? idioma : QStringLiteral("en");
    const QStringList& chaves = chaves_das_folhas();
    titulo_imagem_ = select_ < chaves.size() ? qtTrId(chaves[select_].toUtf8().constData()) : QString();
    emit imagem_changed();
}

void Formulas::direita_released() {
    if (select_ < n_imagens - 1) ++select_;
    carrega_imagem();
}

void Formulas::esquerda_released() {
    if (select_ > 0) --select_;
    carrega_imagem();
}

void Formulas::menu_butons_released(double botoes_x) {
    anim_.play(botoes_x < 0 ? QStringLiteral("Butons_in") : QStringLiteral("Butons_out"));
}

int Formulas::pagina_de(const QString& botao) {
    for (const Pagina& p : paginas)
        if (botao == QLatin1String(p.botao)) return p.pagina;
    return -1;
}

void Formulas::coloca_telas(double x) {
    if (x == telas_x_) return;
    telas_x_ = x;
    emit telas_x_changed();
}

void Formulas::pagina_pressed(const QString& name) {
    const int k = pagina_de(name);
    if (k < 0) return;
    coloca_telas(-largura_pagina * k);  // the slider stays where it is
    arrastado_ = false;
    anim_.play(QStringLiteral("Butons_out"));
}

void Formulas::slider_value_changed(double v) {
    coloca_telas(-v);
    tela_pos_ = v;
    arrastado_ = true;
}

void Formulas::slider_mouse_exited() {
    const double paginas_v = tela_pos_ / largura_pagina;
    const double inteira = std::trunc(paginas_v);
    tela_pos_decimal_ = paginas_v - inteira;
    // Only a slider move is completed: leaving again, or after a page button placed the strip,
    // must not push it off a page.
    if (!arrastado_) return;
    arrastado_ = false;
    // To the next page from half a page on, else back to the one under the slider's value.
    if (tela_pos_decimal_ >= 0.5)
        coloca_telas(-(inteira + 1) * largura_pagina);
    else if (tela_pos_decimal_ > 0)
        coloca_telas(-inteira * largura_pagina);
}

void Formulas::calcula_smd(std::initializer_list<const char*> nomes, bool sub, QString* saida) {
    std::vector<std::int64_t> d;
    for (const char* n : nomes) d.push_back(campos_.inteiro(QString::fromLatin1(n)));
    const std::int64_t expoente = d.back();
    if (expoente < 0 || expoente > 9) return;  // not a multiplier digit: the label stays
    if (sub) {
        // The marking is the value itself.
        double v = 0;
        for (std::int64_t x : d) v = v * 10 + double(x);
        *saida = num_text(v) + QStringLiteral(" Ohm");
    } else {
        double v = 0;
        for (std::size_t i = 0; i + 1 < d.size(); ++i) v = v * 10 + double(d[i]);
        *saida = texto_ohm(v * std::pow(10.0, double(expoente)));
    }
    emit resultados_changed();
}

void Formulas::calcular_released() { calcula_smd({"dig_1_3", "dig_2_3", "dig_3_3"}, sublinhado_, &resistencia_); }

void Formulas::calcular_4d_released() {
    calcula_smd({"dig_1_4", "dig_2_4", "dig_3_4", "dig_4_4"}, sublinhado2_, &resistencia_4d_);
}

void Formulas::sublinhado_toggled(bool checked) {
    sublinhado_ = checked;
    emit resultados_changed();
    calcular_released();
}

void Formulas::sublinhado2_toggled(bool checked) {
    sublinhado2_ = checked;
    emit resultados_changed();
    calcular_4d_released();
}

bool Formulas::algum_negativo(const char* const (&nomes)[5]) const {
    const bool comma = virgula();
    for (const char* n : nomes)
        if (campos_.real(QString::fromLatin1(n), comma) < 0) return true;
    return false;
}

void Formulas::calcular_Rs_released() {
    // A negative resistor would make the sum smaller than its parts: a message instead.
    aviso_ser_ = algum_negativo(serie);
    if (aviso_ser_) {
        resistencia_ser_ = qtTrId("resistencia_negativa");
        emit resultados_changed();
        return;
    }
    const bool comma = virgula();
    double r = 0;
    for (const char* n : serie) r += campos_.real(QString::fromLatin1(n), comma);
    resistencia_ser_ = texto_ohm(r);
    emit resultados_changed();
}

void Formulas::calcular_Rp_released() {
    // Left out silently, a negative resistor would give a wrong result with no word why.
    if (algum_negativo(paralelo)) {
        aviso_p_ = true;
        resistencia_p_ = qtTrId("resistencia_negativa");
        emit resultados_changed();
        return;
    }
    const bool comma = virgula();
    double g = 0;
    bool algum = false;
    for (const char* n : paralelo) {
        const double v = campos_.real(QString::fromLatin1(n), comma);
        if (v > 0) {
            g += 1.0 / v;
            algum = true;
        }
    }
    if (!algum) return;
    aviso_p_ = false;
    resistencia_p_ = texto_ohm(1.0 / g);
    emit resultados_changed();
}

void Formulas::link_released() { open_url(settings::formula_ohm_url); }

void Formulas::voltar_released() { nav().change_to(QStringLiteral("Menu_princ")); }

void Formulas::indutores_resist_released() { nav().change_to(QStringLiteral("indutores_resist")); }
