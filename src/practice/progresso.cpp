#include "progresso.h"

#include "core/app_state.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString chave_missoes = QStringLiteral("missoes");
const QString chave_feita = QStringLiteral("feita");
const QString chave_sequencia = QStringLiteral("melhor_sequencia");
}  // namespace

QString Progresso::ao_lado_de(const QString& caminho_save) {
    return QFileInfo(caminho_save).dir().filePath(QStringLiteral("practice.json"));
}

void Progresso::carrega() {
    registros_.clear();
    if (!arquivo_.exists()) return;
    const auto lido = arquivo_.read();
    const QVariant missoes = lido ? lido->value(chave_missoes) : QVariant();
    if (!lido || missoes.typeId() != QMetaType::QVariantMap) {
        // Kept for whoever wants to look at it; the learner starts with nothing done.
        arquivo_.keep_aside();
        return;
    }
    const QVariantMap m = missoes.toMap();
    for (auto it = m.begin(); it != m.end(); ++it) {
        const QVariantMap r = it.value().toMap();
        Registro reg;
        reg.feita = r.value(chave_feita).typeId() == QMetaType::Bool && r.value(chave_feita).toBool();
        const QVariant s = r.value(chave_sequencia);
        if (s.typeId() == QMetaType::Double || s.typeId() == QMetaType::LongLong || s.typeId() == QMetaType::Int) {
            const double x = s.toDouble();
            if (x >= 0 && x < 1e6 && x == double(int(x))) reg.melhor_sequencia = int(x);
        }
        if (reg.feita || reg.melhor_sequencia > 0) registros_.insert(it.key(), reg);
    }
}

const Progresso::Registro& Progresso::de(const QString& missao) const {
    static const Registro nenhum;
    const auto it = registros_.constFind(missao);
    return it == registros_.constEnd() ? nenhum : it.value();
}

int Progresso::feitas() const {
    int n = 0;
    for (const Registro& r : registros_)
        if (r.feita) ++n;
    return n;
}

bool Progresso::registra(const QString& missao, bool certa, int sequencia) {
    Registro r = de(missao);
    const Registro antes = r;
    if (certa) r.feita = true;
    if (sequencia > r.melhor_sequencia) r.melhor_sequencia = sequencia;
    if (r.feita == antes.feita && r.melhor_sequencia == antes.melhor_sequencia) return false;
    registros_.insert(missao, r);
    return true;
}

bool Progresso::grava(QString* why) const {
    QVariantMap m;
    for (auto it = registros_.begin(); it != registros_.end(); ++it)
        m.insert(it.key(), QVariantMap{{chave_feita, it.value().feita}, {chave_sequencia, it.value().melhor_sequencia}});
    return arquivo_.write({{chave_missoes, m}}, why);
}

void Progresso::guarda(const QString& missao, bool certa, int sequencia, App_State& app) {
    registra(missao, certa, sequencia);
    // Written after every answer, whole or not at all: a kill loses at most the answer under way.
    QString why;
    if (!grava(&why)) console_line(QStringLiteral("nao salvou practice: ") + why);
    if (app.fase_completada() != feitas()) {
        app.set_fase_completada(feitas());
        app.save();
    }
}
