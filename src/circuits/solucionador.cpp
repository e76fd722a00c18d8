/*
 * Loads ngspice's shared library at run time and runs netlists through it, one at a time, on a
 * single worker thread. resolve() passes a task to executa(), which queues it and blocks until
 * laco() has run it; loading goes the same way, so this code calls ngspice from that one thread.
 * The callbacks collect ngspice's text in saida_, and a run is judged by that text as well as by
 * its vectors. A Resultado holds copies, so it outlives the plots, which are destroyed after each
 * run.
 */
#include "solucionador.h"

#include <ngspice/sharedspice.h>

#include <QtGlobal>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <future>

// ngspice talks a lot; its words are for whoever turns the category on, never stderr.
Q_LOGGING_CATEGORY(log_ngspice, "bancada.ngspice", QtWarningMsg)

namespace circuitos {

namespace {
// Only one object may own ngspice's global state.
std::atomic<bool> tomada{false};

// Names are lowered both when stored and when looked up, so letter case never decides a match. The
// cast is needed because tolower() is undefined for negative char values.
std::string minusculas(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

struct Solucionador::Api {
    decltype(&ngSpice_Init) init = nullptr;
    decltype(&ngSpice_Command) comando = nullptr;
    decltype(&ngSpice_Circ) circuito = nullptr;
    decltype(&ngSpice_CurPlot) plot_atual = nullptr;
    decltype(&ngSpice_AllVecs) vetores = nullptr;
    decltype(&ngGet_Vec_Info) vetor = nullptr;
};

// A missing vector reads as 0, the same as a true zero, so check ok() where the difference
// matters. mede() uses this to compare a DC current with an AC result that was never run.
double Resultado::valor(const std::string& nome) const {
    const auto it = vetores.find(minusculas(nome));
    return it == vetores.end() ? 0.0 : it->second;
}

// ngspice names a node's vector "V(2)" when the node is a number and by the bare name otherwise.
double Resultado::tensao(const std::string& no) const {
    if (no == "0") return 0.0;
    const auto it = vetores.find("v(" + minusculas(no) + ")");
    return it != vetores.end() ? it->second : valor(no);
}

double Resultado::tensao_ac(const std::string& a, const std::string& b) const {
    // The phasors are subtracted before the magnitude is taken, because the phases may differ: (3,
    // 0) against (0, 4) gives 5 V, not the 1 V between their magnitudes.
    auto fasor = [this](const std::string& no) -> std::pair<double, double> {
        if (no == "0") return {0, 0};
        auto it = complexos.find("v(" + minusculas(no) + ")");
        if (it == complexos.end()) it = complexos.find(minusculas(no));
        return it == complexos.end() ? std::pair<double, double>{0, 0} : it->second;
    };
    const auto pa = fasor(a), pb = fasor(b);
    return std::hypot(pa.first - pb.first, pa.second - pb.second);
}

QString Resultado::mensagem() const {
    switch (estado) {
    case Estado::ok: return {};
    case Estado::sem_biblioteca: return qtTrId("circuitos_sem_ngspice");
    case Estado::no_solto: return qtTrId("circuitos_no_solto");
    case Estado::nao_converge: return qtTrId("circuitos_nao_converge");
    }
    return {};
}

std::string Solucionador::caminho_padrao() {
    const char* env = std::getenv("BANCADA_NGSPICE");
    // An empty variable counts as unset.
    return env && *env ? std::string(env) : std::string("libngspice.so.0");
}

Solucionador& Solucionador::do_processo() {
    static Solucionador unico(caminho_padrao());
    return unico;
}

// The thread starts inside the initializer list, so the members laco() uses must be declared
// before fio_ in the class.
Solucionador::Solucionador(const std::string& caminho) : fio_([this] { laco(); }) {
    executa([this, caminho] { carregada_ = carrega(caminho); });
    if (!carregada_) qCInfo(log_ngspice, "ngspice not loaded: %s", erro_carga_.c_str());
}

Solucionador::~Solucionador() {
    {
        // The flag is set under the mutex so that the worker cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> l(mutex_);
        fim_ = true;
    }
    cv_.notify_all();
    fio_.join();
    // The library stays mapped: ngspice's own threads and atexit handlers may still point into it.
    if (biblioteca_) tomada = false;
    delete api_;
}

void Solucionador::laco() {
    for (;;) {
        std::function<void()> tarefa;
        {
            std::unique_lock<std::mutex> l(mutex_);
            cv_.wait(l, [this] { return fim_ || !tarefas_.empty(); });
            // Tests the queue and not fim_, so tasks already queued still run before the thread
            // ends.
            if (tarefas_.empty()) return;
            tarefa = std::move(tarefas_.front());
            tarefas_.pop_front();
        }
        // Runs with the mutex released, so other threads can queue work meanwhile.
        tarefa();
    }
}

void Solucionador::executa(std::function<void()> tarefa) {
    std::packaged_task<void()> pacote(std::move(tarefa));
    auto feito = pacote.get_future();
    {
        std::lock_guard<std::mutex> l(mutex_);
        // The queue holds a reference to a local of this call, which stays valid only because of
        // the wait below. Calling executa() from the worker itself would wait forever.
        tarefas_.emplace_back([&pacote] { pacote(); });
    }
    cv_.notify_one();
    feito.wait();
}

bool Solucionador::carrega(const std::string& caminho) {
    // RTLD_NOW makes unresolved symbols fail here and not in the middle of a run.
    void* b = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!b) {
        const char* e = dlerror();
        erro_carga_ = e ? e : "dlopen failed";
        return false;
    }
    // exchange() tests and claims in one step, so two solvers cannot both find the flag free.
    if (tomada.exchange(true)) {
        dlclose(b);  // only drops this reference: the owner's stays
        erro_carga_ = "another solver already owns ngspice";
        return false;
    }
    // From here on this object is the owner, even if a symbol turns out to be missing; the
    // destructor frees the claim when this pointer is set.
    biblioteca_ = b;
    api_ = new Api;
    auto simbolo = [this](const char* nome) { return dlsym(biblioteca_, nome); };
    api_->init = reinterpret_cast<decltype(api_->init)>(simbolo("ngSpice_Init"));
    api_->comando = reinterpret_cast<decltype(api_->comando)>(simbolo("ngSpice_Command"));
    api_->circuito = reinterpret_cast<decltype(api_->circuito)>(simbolo("ngSpice_Circ"));
    api_->plot_atual = reinterpret_cast<decltype(api_->plot_atual)>(simbolo("ngSpice_CurPlot"));
    api_->vetores = reinterpret_cast<decltype(api_->vetores)>(simbolo("ngSpice_AllVecs"));
    api_->vetor = reinterpret_cast<decltype(api_->vetor)>(simbolo("ngGet_Vec_Info"));
    if (!api_->init || !api_->comando || !api_->circuito || !api_->plot_atual || !api_->vetores || !api_->vetor) {
        erro_carga_ = caminho + " is not ngspice's shared library";
        return false;
    }
    // The callbacks are static to fit the C interface; `this` comes back to them as their last
    // argument.
    api_->init(&Solucionador::envia_texto, &Solucionador::envia_estado, &Solucionador::saida_controlada, nullptr,
               nullptr, &Solucionador::fio_em_fundo, this);
    return true;
}

int Solucionador::envia_texto(char* texto, int, void* dono) {
    auto* s = static_cast<Solucionador*>(dono);
    if (!texto) return 0;
    s->saida_ += texto;
    s->saida_ += '\n';
    qCDebug(log_ngspice, "%s", texto);
    return 0;
}

int Solucionador::envia_estado(char* texto, int, void*) {
    if (texto) qCDebug(log_ngspice, "status: %s", texto);
    return 0;
}

int Solucionador::saida_controlada(int estado, bool, bool, int, void* dono) {
    // The run in progress then counts as not converged, and later ones are refused before they
    // reach ngspice.
    static_cast<Solucionador*>(dono)->morta_ = true;
    qCInfo(log_ngspice, "ngspice asked to exit with status %d", estado);
    return 0;
}

int Solucionador::fio_em_fundo(bool, int, void*) { return 0; }

Resultado Solucionador::resolve(const std::vector<std::string>& netlist, Analise analise) {
    Resultado r;
    executa([&] { r = resolve_no_trabalhador(netlist, analise); });
    return r;
}

Resultado Solucionador::resolve_no_trabalhador(const std::vector<std::string>& netlist, Analise analise) {
    Resultado r;
    if (!carregada_ || morta_) {
        r.estado = Resultado::Estado::sem_biblioteca;
        r.detalhe = QString::fromStdString(erro_carga_);
        return r;
    }
    // The text is searched after the run, so words left from an earlier one would spoil the
    // verdict.
    saida_.clear();
    std::vector<std::string> linhas = netlist;
    std::vector<char*> ponteiros;
    ponteiros.reserve(linhas.size() + 1);
    // ngspice takes mutable char pointers, hence the copy. They point into linhas, which must not
    // change until the call returns; the null pointer marks the end.
    for (std::string& l : linhas) ponteiros.push_back(l.data());
    ponteiros.push_back(nullptr);
    api_->circuito(ponteiros.data());
    char op[] = "op";
    // A sweep of a single point at 50 Hz, so element 0 of each vector is the whole answer.
    char ac[] = "ac lin 1 50 50";
    api_->comando(analise == Analise::op ? op : ac);

    // A plot whose vectors hold no data is a run that ngspice aborted.
    bool vazio = true;
    if (char* plot = api_->plot_atual()) {
        if (char** nomes = api_->vetores(plot)) {
            for (int i = 0; nomes[i]; ++i) {
                pvector_info v = api_->vetor(nomes[i]);
                if (!v || v->v_length < 1) continue;
                const std::string nome = minusculas(nomes[i]);
                // DC values keep their sign. AC ones store the magnitude here, so (3, 4) reads as
                // 5, and both parts in complexos for tensao_ac().
                if (v->v_realdata) {
                    r.vetores[nome] = v->v_realdata[0];
                } else if (v->v_compdata) {
                    const ngcomplex_t c = v->v_compdata[0];
                    r.vetores[nome] = std::hypot(c.cx_real, c.cx_imag);
                    r.complexos[nome] = {c.cx_real, c.cx_imag};
                }
                vazio = false;
            }
        }
    }
    // ngspice's fallbacks can still hand back numbers for a node tied to nothing: the matrix
    // warning is the sign that those numbers are made up.
    if (saida_.find("singular matrix") != std::string::npos)
        r.estado = Resultado::Estado::no_solto;
    else if (vazio || saida_.find("simulation(s) aborted") != std::string::npos || morta_)
        r.estado = Resultado::Estado::nao_converge;
    else
        r.estado = Resultado::Estado::ok;
    // A failed run keeps no numbers, only ngspice's text as the detail.
    if (!r.ok()) {
        r.vetores.clear();
        r.complexos.clear();
        r.detalhe = QString::fromStdString(saida_);
    }
    // Failed runs are cleaned up too, or plots and circuits would pile up with each solve. This
    // has to follow the copying above, since the vectors' data belongs to the plot.
    char destroi[] = "destroy all";
    char remove[] = "remcirc";
    api_->comando(destroi);
    api_->comando(remove);
    return r;
}

}  // namespace circuitos
