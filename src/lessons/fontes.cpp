#include "fontes.h"

#include "platform/settings.h"

#include <cmath>

fontes::fontes(const Context& c) : fontes(c, "fontes", 1, "gerador_legenda") {}

fontes::fontes(const Context& c, const char* id, double sinal, const char* chave_legenda)
    : Licao(c, id),
      sinal_(sinal),
      chave_legenda_(chave_legenda),
      ciclo_(make_timer(settings::gerador_ciclo_seconds, false)),
      passo_(make_timer(settings::gerador_passo_seconds, false)) {
    connect(passo_, &::Timer::timeout, this, &fontes::Timer_sen_timeout);
}

void fontes::opened() {
    legenda_ = qtTrId(chave_legenda_);
    Licao::opened();
    ciclo_->start();
    passo_->start();
}

void fontes::Timer_sen_timeout() {
    const double s = std::sin(ciclo_->time_left());
    eletron1_ = sinal_ * amplitude * s;
    eletron2_ = -sinal_ * amplitude * s;
    ponteiro_ = sinal_ * deflexao * s;
    emit moveu();
}
