#include "medicoes_FET.h"

#include "platform/settings.h"

namespace {

const Arranjo arranjo{{52, 700}, {668, 700}, {360, 935}};

}  // namespace

// The legs keep the bipolar bench's names: gate `557_B`, drain `557_C`, source `557_E`.
medicoes_FET::medicoes_FET(const Context& c)
    : medicoes_transistor(c, arranjo, settings::video_medicoes_FET,
                          {
                              {QStringLiteral("557_B"), {ponteiraP::grupo_verm}, t557},
                              {QStringLiteral("557_C"), {ponteiraP::grupo_verm, ponteiraP::grupo_preta}, t557},
                              {QStringLiteral("557_E"), {ponteiraP::grupo_verm, ponteiraP::grupo_preta}, t557},
                          }) {}

void medicoes_FET::bom_estado() {
    if (escala_diodo() != 1) return;
    const bool gate = tocada(QStringLiteral("557_B"));
    const bool drain = tocada(QStringLiteral("557_C"));
    const bool source = tocada(QStringLiteral("557_E"));
    // The gate and the channel make one silicon P-N junction: about 0.69 V at the test's 1 mA.
    if (gate && (drain || source)) escreve(QStringLiteral("687"));
    if (drain && source) escreve(QStringLiteral("110"));
}
