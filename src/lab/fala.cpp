#include "fala.h"

#include <QCoreApplication>

namespace fala {

namespace {
// A printed value, its unit's prefix cut off: "2000m" gives ("2000", 'm').
QString sem_prefixo(QString v, QChar* prefixo) {
    *prefixo = QChar();
    if (v.endsWith(QLatin1Char('A'))) v.chop(1);
    if (!v.isEmpty() && (v.back() == QLatin1Char('m') || v.back() == QLatin1Char('k') || v.back() == QChar(0x00B5))) {
        *prefixo = v.back();
        v.chop(1);
    }
    return v;
}
}  // namespace

QString posicao(const QString& rotulo, const QString& grupo) {
    QString palavras;
    QChar p;
    if (grupo == QLatin1String("off")) {
        palavras = qtTrId("dial_desligado");
    } else if (grupo == QLatin1String("diodo")) {
        palavras = qtTrId("dial_diodo");
    } else if (grupo == QLatin1String("ohm") && rotulo.startsWith(QChar(0x00D7))) {
        palavras = qtTrId("dial_ohms_vezes").arg(rotulo.mid(1));  // the analog meter's ×10 ranges
    } else {
        const QString n = sem_prefixo(rotulo, &p);
        const bool mili = p == QLatin1Char('m'), micro = p == QChar(0x00B5), quilo = p == QLatin1Char('k');
        if (grupo == QLatin1String("dcv"))
            palavras = (mili ? qtTrId("dial_milivolts_dc") : qtTrId("dial_volts_dc")).arg(n);
        else if (grupo == QLatin1String("acv"))
            palavras = qtTrId("dial_volts_ac").arg(n);
        else if (grupo == QLatin1String("ohm"))
            palavras = (quilo ? qtTrId("dial_kiloohms") : qtTrId("dial_ohms")).arg(n);
        else if (grupo == QLatin1String("dca"))
            palavras = (mili ? qtTrId("dial_miliamperes_dc") : micro ? qtTrId("dial_microamperes_dc")
                                                               : qtTrId("dial_amperes_dc")).arg(n);
        else
            palavras = rotulo;
    }
    return qtTrId("dial_posicao").arg(palavras);
}

QString visor(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return qtTrId("visor_apagado");
    // A 1 and underscores: nothing to read on this range.
    if (t.startsWith(QLatin1Char('1')) && t.size() > 1 && t.mid(1).count(QLatin1Char('_')) == t.size() - 1)
        return qtTrId("visor_fora");
    return qtTrId("visor_leitura").arg(t);
}

QString agulha(const QString& animacao) {
    for (const char* marca : {"0", "4", "10", "50"})
        if (animacao == QLatin1String(marca) + QLatin1String("ohm")) return qtTrId("agulha_ohms").arg(QLatin1String(marca));
    // At rest, or on its way back there: the end of the ohm scale.
    return qtTrId("agulha_infinito");
}

}  // namespace fala
