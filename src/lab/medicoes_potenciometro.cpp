#include "medicoes_potenciometro.h"

#include "platform/settings.h"
#include "regras_dial.h"

#include <cmath>

namespace {

// What the ranges that measure set: the largest value shown and the divisor.
struct Faixa {
    int indice;
    int maximo;
    int multiplicador;
};

// clang-format off
const Faixa faixas[] = {
    {3, 2000, 1000},
    {4,  200, 1000},
    {5,   20, 1000},
    {6, 2000,    1},
    {7,  200,    1},
    {8, 2000,    1},
};
// clang-format on

// Both ends, left end and wiper, right end and wiper; the last that writes wins.
enum { esq = 0, meio = 1, dir = 2 };
const regras_dial::Par testes[] = {{esq, dir}, {esq, meio}, {dir, meio}};


}  // namespace

medicoes_potenciometro::medicoes_potenciometro(const Context& c)
    : Tela_medicao_digital(c, regras_dial::arranjo, settings::video_medicoes_potenciometro) {
    esq_ = adiciona_terminal(QStringLiteral("Lado_esq"), regras_dial::qualquer_ponteira);
    meio_ = adiciona_terminal(QStringLiteral("meio"), regras_dial::qualquer_ponteira);
    dir_ = adiciona_terminal(QStringLiteral("Lado_dir"), regras_dial::qualquer_ponteira);
}

void medicoes_potenciometro::opened() {
    Tela_medicao_digital::opened();
    aberta_ = true;
}

void medicoes_potenciometro::process(double dt) {
    Tela_medicao_digital::process(dt);
    if (aberta_) ajustes_scala();
}

void medicoes_potenciometro::slider_value_changed(double v) {
    const int n = int(std::floor(v));
    angulo_ = -v / 20;
    porcento_ = n;
    valor_leitura_ = (res_fixa / 100) * n;
    emit slider_changed();
}

void medicoes_potenciometro::set_escala(int maximo, int multiplicador, int escala_res) {
    if (maximo == maximo_ && multiplicador == multiplicador_ && escala_res == escala_res_) return;
    maximo_ = maximo;
    multiplicador_ = multiplicador;
    escala_res_ = escala_res;
    emit escala_changed();
}

void medicoes_potenciometro::ajustes_scala() {
    const auto p = posicao();
    if (!p) {
        set_escala(maximo_, multiplicador_, 0);
        return;
    }
    const Faixa* faixa = nullptr;
    for (const Faixa& f : faixas)
        if (f.indice == *p) faixa = &f;
    if (faixa)
        set_escala(faixa->maximo, faixa->multiplicador, 1);
    else
        set_escala(maximo_, multiplicador_, 0);
    // The row's text and the reading after it, written once: only the last text is seen.
    const auto reading = leitura_atual();
    if (reading)
        escreve(*reading);
    else if (const auto texto = regras_dial::texto_do_passo(*p))
        escreve(*texto);
}

std::optional<QString> medicoes_potenciometro::leitura_atual() const {
    if (escala_res_ != 1 || multiplicador_ <= 0) return std::nullopt;
    const int w = valor_leitura_;
    const int m = multiplicador_;
    const int valores[] = {res_fixa / m, w / m, (res_fixa / m) - (w / m)};
    const int terminais[] = {esq_, meio_, dir_};
    return regras_dial::ultimo_par(
        testes, [&](int t) { return flag(terminais[t]); },
        [&](std::size_t i) -> std::optional<QString> {
            if (valores[i] > maximo_) return std::nullopt;
            // An open end leaves every path through it unmeasured: over range, as off the scale.
            const auto& par = testes[i];
            const int aberta = pista_ == Pista::aberta_esq ? esq : pista_ == Pista::aberta_dir ? dir : -1;
            if (par.a == aberta || par.b == aberta) return std::nullopt;
            return QString::number(valores[i]);
        });
}

void medicoes_potenciometro::leitura() {
    if (const auto t = leitura_atual()) escreve(*t);
}
