#include "campos.h"

#include "platform/numbers.h"

Campos::Campos(std::initializer_list<const char*> names) {
    for (const char* n : names) textos_.insert(QString::fromLatin1(n), QString());
}

bool Campos::set(const QString& name, const QString& text) {
    auto it = textos_.find(name);
    if (it == textos_.end()) return false;
    *it = text;
    return true;
}

double Campos::real(const QString& name, bool comma) const { return read_real(texto(name), comma); }

std::int64_t Campos::inteiro(const QString& name) const { return read_whole(texto(name)); }

QString texto_ohm(double ohms) {
    if (ohms >= 1000000.0) return num_text(ohms / 1000000.0) + QStringLiteral(" MOhm");
    if (ohms >= 1000.0) return num_text(ohms / 1000.0) + QStringLiteral(" KOhm");
    return num_text(ohms) + QStringLiteral(" Ohm");
}
