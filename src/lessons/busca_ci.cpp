#include "busca_ci.h"

#include <QRegularExpression>

#include <algorithm>

QString Busca_ci::so_letras_e_digitos(const QString& texto) {
    QString s;
    for (const QChar c : texto.left(tamanho_maximo))
        if (c.isLetterOrNumber() && c.unicode() < 128) s += c.toUpper();
    return s;
}

QString Busca_ci::numero(const QString& parte) {
    // Family letters, then an optional 74/54 with its own letters, then the number.
    static const QRegularExpression padrao(QStringLiteral("^[A-Z]*(?:(?:74|54)[A-Z]*(?=\\d))?(\\d+)"));
    // Only up to the first sign: "85" for ATtiny85-20P, "1117" for AMS1117-3.3.
    QString s;
    for (const QChar c : parte.trimmed().left(tamanho_maximo)) {
        if (!c.isLetterOrNumber() || c.unicode() >= 128) break;
        s += c.toUpper();
    }
    const auto m = padrao.match(s);
    if (!m.hasMatch()) return {};
    // "74" alone is the 7474's number, not a family prefix.
    return m.captured(1);
}

QString Busca_ci::dobra(const QString& texto) {
    QString s;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        // Polish ł has no decomposition.
        if (c == QChar(0x0142)) s += u'l';
        else if (c == QChar(0x0141)) s += u'l';
        else s += c.toLower();
    }
    return s;
}

std::vector<int> Busca_ci::procura(const QString& texto) const {
    const QString consulta = texto.left(tamanho_maximo);
    const QString nome_consulta = so_letras_e_digitos(consulta);
    if (nome_consulta.size() < 2) return {};
    const QString numero_consulta = numero(consulta);
    static const QRegularExpression separa(QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption);
    const QStringList palavras = dobra(consulta).split(separa, Qt::SkipEmptyParts);

    // Lower is better; items that match nothing are left out.
    constexpr int nada = 99;
    std::vector<std::pair<int, int>> achados;
    for (int i = 0; i < int(itens_.size()); ++i) {
        const Item& item = itens_[std::size_t(i)];
        const QString nome = so_letras_e_digitos(item.nome);
        const QString num = numero(item.nome);
        int nota = nada;
        if (nome == nome_consulta)
            nota = 0;
        else if (!numero_consulta.isEmpty() && num == numero_consulta)
            nota = 1;
        else if (!numero_consulta.isEmpty() && num.startsWith(numero_consulta))
            nota = 2;
        else if (nome.contains(nome_consulta))
            nota = 3;
        else if (!palavras.isEmpty()) {
            const auto diz_todas = [&](const QString& funcao) {
                const QStringList da_funcao = dobra(funcao).split(separa, Qt::SkipEmptyParts);
                return std::all_of(palavras.begin(), palavras.end(), [&](const QString& p) {
                    return std::any_of(da_funcao.begin(), da_funcao.end(), [&](const QString& w) { return w.startsWith(p); });
                });
            };
            if (diz_todas(item.funcao)) nota = 4;
            else if (diz_todas(item.funcao_en)) nota = 5;
        }
        if (nota != nada) achados.emplace_back(nota, i);
    }
    std::stable_sort(achados.begin(), achados.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> indices;
    for (std::size_t k = 0; k < achados.size() && k < std::size_t(limite); ++k) indices.push_back(achados[k].second);
    return indices;
}
