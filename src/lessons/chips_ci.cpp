#include "chips_ci.h"

#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

namespace {

// A gate's kind (NAND, NOR ...) is a symbol, never translated; every other word is.
const std::vector<Palavra_ci> funcoes = {
    {"porta", "CI_f_porta", 2, "portas"},  // inputs, kind
    {"inversor", "CI_f_inversor", 0, "portas"},
    {"buffer", "CI_f_buffer", 0, "buffers"},
    {"transceptor", "CI_f_transceptor", 1, "buffers"},
    {"decodificador", "CI_f_decodificador", 2, "decodificadores"},
    {"decodificador_bcd_decimal", "CI_f_decodificador_bcd_decimal", 0, "decodificadores"},
    {"decodificador_7seg", "CI_f_decodificador_7seg", 0, "decodificadores"},
    {"codificador_prioridade", "CI_f_codificador_prioridade", 2, "decodificadores"},
    {"multiplexador", "CI_f_multiplexador", 1, "multiplexadores"},
    {"mux_analogico", "CI_f_mux_analogico", 1, "multiplexadores"},
    {"ff_jk", "CI_f_ff_jk", 0, "flipflops"},
    {"ff_d", "CI_f_ff_d", 0, "flipflops"},
    {"latch", "CI_f_latch", 1, "flipflops"},
    {"registrador", "CI_f_registrador", 1, "registradores"},
    {"banco_registradores", "CI_f_banco_registradores", 2, "registradores"},
    {"registrador_deslocamento", "CI_f_registrador_deslocamento", 1, "registradores"},
    {"contador_decada", "CI_f_contador_decada", 0, "contadores"},
    {"contador_binario", "CI_f_contador_binario", 1, "contadores"},
    {"contador_divisor", "CI_f_contador_divisor", 1, "contadores"},
    {"somador", "CI_f_somador", 1, "aritmetica"},
    {"comparador", "CI_f_comparador", 1, "aritmetica"},
    {"comparador_identidade", "CI_f_comparador_identidade", 1, "aritmetica"},
    {"ula", "CI_f_ula", 1, "aritmetica"},
    {"gerador_carry", "CI_f_gerador_carry", 0, "aritmetica"},
    {"paridade", "CI_f_paridade", 1, "aritmetica"},
    {"monoestavel", "CI_f_monoestavel", 0, "temporizadores"},
};

const std::vector<Palavra_ci> caracteristicas = {
    {"coletor_aberto", "CI_c_coletor_aberto", 0},
    {"coletor_aberto_v", "CI_c_coletor_aberto_v", 1},
    {"tres_estados", "CI_c_tres_estados", 0},
    {"schmitt", "CI_c_schmitt", 0},
    {"invertidas", "CI_c_invertidas", 0},
    {"alta_corrente", "CI_c_alta_corrente", 0},
    {"ativas_baixo", "CI_c_ativas_baixo", 0},
    {"ativas_alto", "CI_c_ativas_alto", 0},
    {"habilita_baixo", "CI_c_habilita_baixo", 0},
    {"habilita_alto", "CI_c_habilita_alto", 0},
    {"reset", "CI_c_reset", 0},
    {"set_reset", "CI_c_set_reset", 0},
    {"clock_comum", "CI_c_clock_comum", 0},
    {"sincrono", "CI_c_sincrono", 0},
    {"assincrono", "CI_c_assincrono", 0},
    {"crescente_decrescente", "CI_c_crescente_decrescente", 0},
    {"dois_clocks", "CI_c_dois_clocks", 0},
    {"carga_paralela", "CI_c_carga_paralela", 0},
    {"serie_paralelo", "CI_c_serie_paralelo", 0},
    {"esquerda_direita", "CI_c_esquerda_direita", 0},
    {"registrador_saida", "CI_c_registrador_saida", 0},
    {"latch_endereco", "CI_c_latch_endereco", 0},
    {"enderecavel", "CI_c_enderecavel", 0},
    {"armazenamento", "CI_c_armazenamento", 0},
    {"redisparavel", "CI_c_redisparavel", 0},
    {"divisores", "CI_c_divisores", 2},
};

const Palavra_ci* procura(const std::vector<Palavra_ci>& lista, const QString& nome) {
    for (const Palavra_ci& p : lista)
        if (nome == QLatin1String(p.nome)) return &p;
    return nullptr;
}

// A wording taken apart: how many of a kind, the function word with its numbers, the features.
struct Partes {
    int vezes = 1;
    QString funcao;
    QStringList argumentos;
    std::vector<std::pair<QString, QStringList>> caracteristicas;
};

Partes separa(const QString& descricao) {
    static const QRegularExpression vezes(QStringLiteral("^(\\d+)x$"));
    Partes p;
    QStringList palavras = descricao.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!palavras.isEmpty()) {
        const auto m = vezes.match(palavras.first());
        if (m.hasMatch()) {
            p.vezes = m.captured(1).toInt();
            palavras.removeFirst();
        }
    }
    for (const QString& w : palavras) {
        if (w.startsWith(QLatin1Char('+'))) {
            QStringList c = w.mid(1).split(QLatin1Char(':'));
            const QString nome = c.takeFirst();
            p.caracteristicas.emplace_back(nome, c);
        } else if (p.funcao.isEmpty()) {
            p.funcao = w;
        } else {
            p.argumentos << w;
        }
    }
    return p;
}

QString no_idioma_ativo(const char* chave) { return qtTrId(chave); }

QString com_numeros(Texto_ci ler, const char* chave, const QStringList& numeros) {
    QString texto = ler(chave);
    for (const QString& n : numeros) texto = texto.arg(n);
    return texto;
}

}  // namespace

static const QStringList grupos = {
    QStringLiteral("portas"),          QStringLiteral("buffers"),          QStringLiteral("flipflops"),
    QStringLiteral("registradores"),   QStringLiteral("contadores"),       QStringLiteral("decodificadores"),
    QStringLiteral("multiplexadores"), QStringLiteral("chaves_analogicas"), QStringLiteral("aritmetica"),
    QStringLiteral("temporizadores"),  QStringLiteral("amp_op"),           QStringLiteral("comparadores"),
    QStringLiteral("audio"),           QStringLiteral("reguladores"),      QStringLiteral("sensores"),
    QStringLiteral("optoacopladores"), QStringLiteral("drivers"),          QStringLiteral("interface"),
    QStringLiteral("memorias"),        QStringLiteral("microcontroladores"),
};

const std::vector<Palavra_ci>& funcoes_ci() { return funcoes; }
const std::vector<Palavra_ci>& caracteristicas_ci() { return caracteristicas; }

std::vector<Chip_ci> ler_chips(const QString& texto, QStringList* erros) {
    std::vector<Chip_ci> chips;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i].trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
        // Anything after "|" is no part of the wording.
        const QString cabeca = linha.section(QLatin1Char('|'), 0, 0);
        const qsizetype igual = cabeca.indexOf(QLatin1Char('='));
        Chip_ci chip;
        chip.nome = (igual < 0 ? cabeca : cabeca.left(igual)).trimmed();
        if (igual >= 0) chip.descricao = cabeca.mid(igual + 1).simplified();
        if (chip.descricao.isEmpty() && erros)
            *erros << QStringLiteral("line %1: %2 has no function after \"=\"").arg(i + 1).arg(chip.nome);
        chips.push_back(chip);
    }
    return chips;
}

const std::vector<Chip_ci>& chips_ci() {
    static const std::vector<Chip_ci> lista = [] {
        QFile f(QStringLiteral(":/lessons/chips.txt"));
        if (!f.open(QIODevice::ReadOnly)) qFatal("The chip list is not built in");
        return ler_chips(QString::fromUtf8(f.readAll()), nullptr);
    }();
    return lista;
}

QStringList confere_descricao(const QString& descricao) {
    QStringList erros;
    const Partes p = separa(descricao);
    const Palavra_ci* f = procura(funcoes, p.funcao);
    if (!f) {
        erros << QStringLiteral("no function \"%1\"").arg(p.funcao);
    } else if (p.argumentos.size() != f->numeros) {
        erros << QStringLiteral("%1 takes %2 values, not %3").arg(p.funcao).arg(f->numeros).arg(p.argumentos.size());
    }
    for (const auto& [nome, numeros] : p.caracteristicas) {
        const Palavra_ci* c = procura(caracteristicas, nome);
        if (!c)
            erros << QStringLiteral("no feature \"%1\"").arg(nome);
        else if (numeros.size() != c->numeros)
            erros << QStringLiteral("+%1 takes %2 values, not %3").arg(nome).arg(c->numeros).arg(numeros.size());
    }
    return erros;
}

QString em_ingles(const char* chave) {
    static const QTranslator* ingles = [] {
        auto* t = new QTranslator;
        if (!t->load(QStringLiteral(":/i18n/app_en.qm"))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        return t;
    }();
    return ingles ? ingles->translate(nullptr, chave) : QString();
}

QString funcao_do_chip(const QString& descricao) { return funcao_do_chip(descricao, no_idioma_ativo); }

QString funcao_do_chip(const QString& descricao, Texto_ci ler) {
    const Partes p = separa(descricao);
    const Palavra_ci* f = procura(funcoes, p.funcao);
    if (!f) return {};
    // Without a text the function has no wording (no English catalogue built in).
    const QString base = ler(f->chave);
    if (base.isEmpty()) return {};
    QString texto = com_numeros(ler, f->chave, p.argumentos);
    if (p.vezes > 1) texto = ler("CI_vezes").arg(QString::number(p.vezes), texto);
    for (const auto& [nome, numeros] : p.caracteristicas)
        if (const Palavra_ci* c = procura(caracteristicas, nome))
            texto = ler("CI_junta").arg(texto, com_numeros(ler, c->chave, numeros));
    return texto;
}

QString grupo_da_descricao(const QString& descricao) {
    const Palavra_ci* f = procura(funcoes, separa(descricao).funcao);
    return f && f->grupo ? QString::fromLatin1(f->grupo) : QString();
}

const QStringList& grupos_ci() { return grupos; }

QString chave_do_grupo(const QString& grupo) { return QStringLiteral("CI_grupo_") + grupo; }

std::vector<Chip_mais> ler_chips_mais(const QString& texto, QStringList* erros) {
    std::vector<Chip_mais> chips;
    static const QRegularExpression espaco(QStringLiteral("\\s+"));
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i].trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
        // part, library, symbol, package, family, pin names: the app needs the first and the fifth.
        const QStringList partes = linha.split(espaco);
        if (partes.size() < 5) {
            if (erros) *erros << QStringLiteral("line %1: %2 has no family").arg(i + 1).arg(partes.first());
            continue;
        }
        if (!grupos.contains(partes[4]) && erros)
            *erros << QStringLiteral("line %1: no family \"%2\"").arg(i + 1).arg(partes[4]);
        chips.push_back({partes[0], partes[4]});
    }
    return chips;
}

const std::vector<Chip_mais>& chips_mais() {
    static const std::vector<Chip_mais> lista = [] {
        QFile f(QStringLiteral(":/lessons/chips_mais.txt"));
        if (!f.open(QIODevice::ReadOnly)) qFatal("The \"More chips\" list is not built in");
        return ler_chips_mais(QString::fromUtf8(f.readAll()), nullptr);
    }();
    return lista;
}

QString chave_mais(const QString& nome, const char* parte) {
    QString id = nome;
    for (QChar& c : id)
        if (!c.isLetterOrNumber()) c = QLatin1Char('_');
    return QStringLiteral("CIM_%1_%2").arg(id, QLatin1String(parte));
}

Legenda_ci ler_legenda(const QString& texto, QStringList* erros) {
    Legenda_ci legenda;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i].trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
        const QStringList partes = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto erro = [&](const QString& o_que) {
            if (erros) *erros << QStringLiteral("line %1: %2").arg(i + 1).arg(o_que);
        };
        if (partes.first() == QLatin1String("cor")) {
            const QColor cor(partes.value(2));
            if (partes.size() != 3 || !cor.isValid())
                erro(QStringLiteral("\"cor\" needs a role and a colour"));
            else
                legenda.papeis.push_back({partes[1], cor});
            continue;
        }
        bool numero = false;
        const int pagina = partes.first().toInt(&numero);
        if (!numero || pagina != int(legenda.paginas.size()) + 1) {
            erro(QStringLiteral("page %1 out of order").arg(partes.first()));
            continue;
        }
        QStringList papeis = partes.mid(1);
        for (const QString& p : papeis)
            if (std::none_of(legenda.papeis.begin(), legenda.papeis.end(), [&](const Papel_ci& c) { return c.nome == p; }))
                erro(QStringLiteral("role \"%1\" has no colour").arg(p));
        legenda.paginas.push_back(papeis);
    }
    return legenda;
}

namespace {
Legenda_ci legenda_do_arquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return Legenda_ci{};
    return ler_legenda(QString::fromUtf8(f.readAll()), nullptr);
}
}  // namespace

const Legenda_ci& legenda_ci() {
    static const Legenda_ci legenda = legenda_do_arquivo(QStringLiteral(":/assets/CI/legenda.txt"));
    return legenda;
}

const Legenda_ci& legenda_mais() {
    static const Legenda_ci legenda = legenda_do_arquivo(QStringLiteral(":/assets/CI/mais_legenda.txt"));
    return legenda;
}

QString chave_do_papel(const QString& papel) { return QStringLiteral("CI_papel_") + papel; }
