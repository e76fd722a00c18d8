/*
 * Holds the state of the open circuit and of the meter, and solves the circuit again when either
 * changes. The handlers for taps, tips and the plug edit estado_ or medidor_ and then call
 * atualiza(), which maps the tips to nodes, has mede() solve the netlist, and publishes the
 * reading, the warning and the lesson. The property getters only format that stored state, so what
 * they say about the measurement is as old as the last atualiza(). Nothing is solved until
 * opened() has set aberta_.
 */
#include "circuitos_vivos.h"

#include "core/app_state.h"
#include "lab/mult_move.h"
#include "lab/regras_dial.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "platform/translator.h"
#include "visor_faixa.h"

#include <algorithm>
#include <cmath>

using namespace circuitos;

namespace {

// The holders left and right of the breadboard's foot, the meter below it.
const Arranjo arranjo{{52, 780}, {668, 780}, {360, 960}};

// Indexed by int(Cor), so the order must follow the enum. The same words are returned by cor_led()
// and complete the translation ids that start with "circuitos_cor_".
const char* const nomes_cor[num_cores] = {"vermelho", "verde", "azul"};

}  // namespace

circuitos_vivos::circuitos_vivos(const Context& c)
    : Tela_medicao_digital(c, arranjo, settings::video_medicoes), estado_(Estado_circuito::inicial(0)) {
    // Every point of every circuit is a terminal; only the open circuit's are on the board.
    for (const Circuito& k : tabela())
        for (const Ponto& p : k.pontos) {
            // Circuits may share a point name, and a shared name gets one terminal. The list and
            // the terminals grow together, so a terminal's number is its index in nomes_pontos_,
            // which no_do_terminal() relies on.
            const QString nome = QString::fromStdString(p.nome);
            if (nomes_pontos_.contains(nome)) continue;
            nomes_pontos_ << nome;
            adiciona_terminal(nome, regras_dial::qualquer_ponteira);
        }
    medidor_.detente = mult_move::indice_off;
    // The meter's own display is what a reader finds: it says the range's unit and the warnings.
    multimetro()->fala_com([this](const QString&) { return leitura_falada(); });
}

void circuitos_vivos::opened() {
    Tela_medicao_digital::opened();
    aberta_ = true;
    const QVariantMap dados = app().toma_entrega(QStringLiteral("circuitos_vivos"));
    const int k = dados.value(QStringLiteral("circuito"), 0).toInt();
    // The circuit has to be chosen before the loop: escolhe_circuito() resets the part values, and
    // the keys below are matched against the parts of the new circuit. An index beyond the last
    // circuit opens the last one.
    escolhe_circuito(std::clamp(k, 0, num_circuitos - 1));
    bool mudou = false;
    for (auto it = dados.begin(); it != dados.end(); ++it) {
        const std::string nome = it.key().toStdString();
        if (it.key() == QLatin1String("bateria")) {
            estado_.bateria = std::clamp(it.value().toDouble(), 0.0, 30.0);
            mudou = true;
        } else if (it.key() == QLatin1String("cor")) {
            estado_.cor = Cor(std::clamp(it.value().toInt(), 0, num_cores - 1));
            // Only parts of the chosen circuit have an entry in valores, so other keys, "circuito"
            // among them, fall through. Zero and negative values are ignored, while 0.5 is raised
            // to 1 ohm.
            mudou = true;
        } else if (estado_.valores.count(nome) && it.value().toDouble() > 0) {
            estado_.valores[nome] = std::clamp(it.value().toDouble(), 1.0, 1e7);
            mudou = true;
        }
    }
    if (mudou) emit estado_changed();
    atualiza();
}

QStringList circuitos_vivos::abas() const {
    QStringList out;
    for (const Circuito& k : tabela()) out << qtTrId(("circuitos_aba_" + k.nome).c_str());
    return out;
}

QString circuitos_vivos::circuito_dica() const {
    return qtTrId(("circuitos_dica_" + estado_.circuito_atual().nome).c_str());
}

void circuitos_vivos::circuitos_activated(int indice) {
    // Choosing the circuit already open does nothing, so the learner's values and lifted links
    // survive it.
    if (indice < 0 || indice >= num_circuitos || indice == estado_.circuito) return;
    escolhe_circuito(indice);
    atualiza();
}

// Starts the circuit afresh but carries the battery voltage and the LED colour over; part values,
// switches and lifted links return to their initial state. It does not solve, so the caller must
// follow it with atualiza().
void circuitos_vivos::escolhe_circuito(int indice) {
    // Another board replaces the points, which tell their places again; the same one keeps them.
    const bool outro = indice != estado_.circuito;
    const double bateria = estado_.bateria;
    const Cor cor = estado_.cor;
    estado_ = Estado_circuito::inicial(indice);
    estado_.bateria = bateria;
    estado_.cor = cor;
    // The old circuit's points leave the board with it.
    verm_ = preta_ = -1;
    solta_terminais();
    if (outro) esquece_lugares();
    emit circuito_changed();
    emit estado_changed();
}

void circuitos_vivos::ligacao_tapped(const QString& nome) {
    const std::string n = nome.toStdString();
    const auto& ls = estado_.circuito_atual().ligacoes;
    if (std::none_of(ls.begin(), ls.end(), [&](const Ligacao& l) { return l.nome == n; })) return;
    // erase() returns how many entries it removed: 1 means the link was lifted and is now back, 0
    // means it was in place and must be lifted.
    if (!estado_.abertas.erase(n)) estado_.abertas.insert(n);
    emit estado_changed();
    atualiza();
}

void circuitos_vivos::chave_tapped(const QString& nome) {
    // The map holds just the open circuit's switches, so the lookup also rejects unknown names.
    const auto it = estado_.chaves.find(nome.toStdString());
    if (it == estado_.chaves.end()) return;
    it->second = !it->second;
    emit estado_changed();
    atualiza();
}

void circuitos_vivos::valor_tapped(const QString& nome, int passo) {
    passo = passo < 0 ? -1 : 1;
    if (nome == QLatin1String("valor_bateria")) {
        if (estado_.circuito_atual().transformador) return;
        auto it = std::find(baterias.begin(), baterias.end(), estado_.bateria);
        // opened() may have set a voltage that is not in the list, such as 7.3 V. It then counts
        // as the first entry, and a step up goes to the second.
        const int i = it == baterias.end() ? 0 : int(it - baterias.begin());
        const int n = int(baterias.size());
        // Adding n before the second remainder keeps the index from going negative. With four
        // entries, a step down from index 0 gives (-1 + 4) % 4 = 3, the last one.
        estado_.bateria = baterias[std::size_t(((i + passo) % n + n) % n)];
    } else if (nome == QLatin1String("valor_led")) {
        const auto& ps = estado_.circuito_atual().partes;
        if (std::none_of(ps.begin(), ps.end(), [](const Parte& p) { return p.tipo == Tipo::led; })) return;
        estado_.cor = Cor(((int(estado_.cor) + passo) % num_cores + num_cores) % num_cores);
    } else {
        const std::string parte = nome.mid(6).toStdString();  // after "valor_"
        const Parte* p = nullptr;
        for (const Parte& x : estado_.circuito_atual().partes)
            if (x.nome == parte && x.escolhivel && nome.startsWith(QLatin1String("valor_"))) p = &x;
        if (!p) return;
        // The step starts from the value now in force, not from the part's default.
        estado_.valores[parte] = e12_vizinho(estado_.valor(*p), passo);
    }
    emit estado_changed();
    atualiza();
}

void circuitos_vivos::plugue_solto(QPointF centro) {
    const QPointF origem = multimetro()->pos();
    const QPointF jacks[2] = {origem + multimetro()->proton(), origem + jack_10A()};
    const Plugue antes = medidor_.plugue;
    // The reach is 48 units around each jack's centre. Were both in reach, the 10 A jack would
    // win, being tested last.
    for (int i = 0; i < 2; ++i)
        if (std::hypot(centro.x() - jacks[i].x(), centro.y() - jacks[i].y()) <= 48)
            medidor_.plugue = i == 0 ? Plugue::VOmA : Plugue::A10;
    // Anywhere else the plug springs back; the layout puts it where the logic says.
    emit medida_changed();
    if (medidor_.plugue != antes) {
        atualiza_cabos();
        atualiza();
    }
}

void circuitos_vivos::plugue_trocar() {
    medidor_.plugue = plugue_10A() ? Plugue::VOmA : Plugue::A10;
    atualiza_cabos();
    atualiza();
}

void circuitos_vivos::trocar_fusivel_released() {
    if (medidor_.fusivel) return;
    // The solve that follows already uses the new fuse, so if the overload is still connected
    // mede() blows it again at once.
    medidor_.fusivel = true;
    atualiza();
}

QPointF circuitos_vivos::jack_positivo() const {
    return multimetro()->pos() + (medidor_.plugue == Plugue::A10 ? jack_10A() : multimetro()->proton());
}

void circuitos_vivos::inicio_contato(int terminal, const QStringList& groups) {
    if (!aceita(terminal, groups)) return;
    if (groups.contains(ponteiraP::grupo_verm)) verm_ = terminal;
    if (groups.contains(ponteiraP::grupo_preta)) preta_ = terminal;
    conta(terminal, groups);
    atualiza();
}

void circuitos_vivos::fim_contato(int terminal, const QStringList& groups) {
    // The tip is cleared only if it still belongs to the terminal being left. If it reaches
    // terminal 5 before the end of contact with terminal 3 is reported, verm_ is already 5 and
    // stays so.
    if (groups.contains(ponteiraP::grupo_verm) && verm_ == terminal) verm_ = -1;
    if (groups.contains(ponteiraP::grupo_preta) && preta_ == terminal) preta_ = -1;
    atualiza();
}

// The dial's position decides what the netlist holds between the tips, so the circuit is solved
// again instead of rescaling the old reading.
void circuitos_vivos::ajustes_scala() { atualiza(); }

// Goes from terminal to point name to node, searching the open circuit, since the same name may
// sit on another node elsewhere. An empty result means no contact, which is how mede() reads it.
std::string circuitos_vivos::no_do_terminal(int terminal) const {
    if (terminal < 0 || terminal >= nomes_pontos_.size()) return {};
    const std::string nome = nomes_pontos_[terminal].toStdString();
    for (const Ponto& p : estado_.circuito_atual().pontos)
        if (p.nome == nome) return p.no;
    return {};
}

void circuitos_vivos::atualiza() {
    if (!aberta_) return;
    medidor_.detente = multimetro()->detente();
    medidor_.no_verm = no_do_terminal(verm_);
    medidor_.no_preta = no_do_terminal(preta_);
    // medidor_ is passed by reference and mede() may blow its fuse, so the tests below must come
    // after this call.
    medida_ = mede(Solucionador::do_processo(), estado_, medidor_);
    escreve(medida_.visor);
    aviso_ = medida_.aviso;
    const int d = medidor_.detente;
    const bool corrente = faixa_corrente(d);
    const bool tensao = faixa_tensao(d);
    // The first match wins. A blown fuse on a current range comes ahead of the rest and shows even
    // with the tips lifted, while the later lessons about a reading need both tips on points.
    if (!medidor_.fusivel && corrente)
        licao_ = qtTrId("circuitos_licao_fusivel");
    else if (plugue_10A() && tensao)
        licao_ = qtTrId("circuitos_licao_plugue");
    else if (!plugue_10A() && d == mult_move::posicao_do_botao(QStringLiteral("A_10"))->indice &&
             !medidor_.no_verm.empty() && !medidor_.no_preta.empty())
        licao_ = qtTrId("circuitos_licao_10A");
    else if (medida_.visor == mult_move::visor_fora && !medidor_.no_verm.empty() && !medidor_.no_preta.empty() &&
             !regras_dial::faixa_ohm(d) && !regras_dial::teste_diodo(d))
        licao_ = qtTrId("circuitos_licao_fora");
    else if (corrente && !medidor_.no_verm.empty() && !medidor_.no_preta.empty() && estado_.abertas.empty())
        licao_ = qtTrId("circuitos_licao_serie");
    else
        licao_ = circuito_dica();
    emit medida_changed();
    // The unit changes with the range, the warning without the display's text.
    const QString falada = aviso_ + QLatin1Char('|') + QString::number(d);
    // A new number on the same range with the same warning does not trigger fala_mudou().
    if (falada != falada_) {
        falada_ = falada;
        multimetro()->fala_mudou();
    }
}

// Here true means the link is lifted, whereas in chaves() true means the switch is closed.
QVariantMap circuitos_vivos::ligacoes() const {
    QVariantMap m;
    for (const Ligacao& l : estado_.circuito_atual().ligacoes)
        m.insert(QString::fromStdString(l.nome), estado_.abertas.count(l.nome) > 0);
    return m;
}

QVariantMap circuitos_vivos::chaves() const {
    QVariantMap m;
    for (const auto& [nome, fechada] : estado_.chaves) m.insert(QString::fromStdString(nome), fechada);
    return m;
}

namespace {
// "4.7" with the language's decimal sign; three figures, as a part's value is printed.
QString com_sinal(double v, bool virgula) {
    QString t = QString::number(v, 'g', 3);
    if (virgula) t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}
// Picks the unit by size: 4700 gives "4.7 kΩ", 1e6 gives "1 MΩ", 330 gives "330 Ω".
QString ohms(double r, bool virgula) {
    if (r >= 1e6) return com_sinal(r / 1e6, virgula) + QStringLiteral(" M\u03A9");
    if (r >= 1e3) return com_sinal(r / 1e3, virgula) + QStringLiteral(" k\u03A9");
    return com_sinal(r, virgula) + QStringLiteral(" \u03A9");
}
}  // namespace

// The keys are the names valor_tapped() accepts, so a label can be sent back as it is to step its
// value.
QVariantMap circuitos_vivos::valores() const {
    const bool virgula = writes_decimal_comma(translator().locale());
    QVariantMap m;
    for (const Parte& p : estado_.circuito_atual().partes)
        if (p.tipo == Tipo::resistor || p.tipo == Tipo::lampada)
            m.insert(QStringLiteral("valor_") + QString::fromStdString(p.nome), ohms(estado_.valor(p), virgula));
    m.insert(QStringLiteral("valor_bateria"), com_sinal(estado_.bateria, virgula) + QStringLiteral(" V"));
    m.insert(QStringLiteral("valor_led"), qtTrId((std::string("circuitos_cor_") + nomes_cor[int(estado_.cor)]).c_str()));
    return m;
}

QVariantMap circuitos_vivos::valores_falados() const {
    QVariantMap m;
    const QVariantMap v = valores();
    for (auto it = v.begin(); it != v.end(); ++it) {
        // Drops the six characters of "valor_", so "valor_bateria" looks up
        // "circuitos_parte_bateria".
        const QString parte = it.key().mid(6);
        m.insert(it.key(), qtTrId("circuitos_valor_falado").arg(qtTrId(("circuitos_parte_" + parte).toLatin1().constData()),
                                                                 it.value().toString()));
    }
    return m;
}

QString circuitos_vivos::cor_led() const { return QString::fromLatin1(nomes_cor[int(estado_.cor)]); }

// After a failed solve the map is empty, because mede() returns before it works out any
// brightness.
QVariantMap circuitos_vivos::brilho() const {
    QVariantMap m;
    for (const auto& [nome, b] : medida_.brilho) m.insert(QString::fromStdString(nome), b);
    return m;
}

QString circuitos_vivos::leitura_falada() const {
    // A warning takes the place of the reading, as the display then holds no measured value.
    if (!aviso_.isEmpty()) return qtTrId("circuitos_visor_aviso").arg(aviso_);
    return visor_faixa::falado(medidor_.detente, multimetro()->valor_leitura());
}
