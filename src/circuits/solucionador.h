#pragma once
// The one owner of ngspice's shared library in the process. The library is opened at run time
// from a path (BANCADA_NGSPICE, else the system's libngspice.so.0), so a missing library is a
// message, not a crash. Every call into ngspice runs on the solver's own worker thread, since
// ngspice keeps global state; a caller waits for its answer, which for these small circuits
// comes well inside a frame. ngspice's printed output goes to the log category bancada.ngspice.
#include <QLoggingCategory>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(log_ngspice)

namespace circuitos {

enum class Analise {
    op,    // DC operating point
    ac50,  // small-signal AC at 50 Hz: each vector holds its magnitude (sources give RMS values)
};

struct Resultado {
    enum class Estado { ok, sem_biblioteca, no_solto, nao_converge };
    Estado estado = Estado::nao_converge;
    // Vectors by ngspice's name, lower case: "v(meio)", "vmed#branch". AC: magnitudes.
    std::map<std::string, double> vetores;
    // AC only: the complex value of each vector, to take differences between nodes.
    std::map<std::string, std::pair<double, double>> complexos;
    QString detalhe;  // ngspice's words about the failure, for the log

    bool ok() const { return estado == Estado::ok; }
    // A node's voltage ("0" is ground) or a branch's current; 0 when ngspice did not name it.
    double valor(const std::string& nome) const;
    double tensao(const std::string& no) const;
    // AC: magnitude of the difference of two nodes' phasors.
    double tensao_ac(const std::string& a, const std::string& b) const;
    // The message the meter shows for a failure, translated; "" when ok.
    QString mensagem() const;
};

class Solucionador {
public:
    // Opens the library at `caminho` on the worker thread. Only one object may hold ngspice.
    explicit Solucionador(const std::string& caminho);
    ~Solucionador();
    Solucionador(const Solucionador&) = delete;
    Solucionador& operator=(const Solucionador&) = delete;

    // The process's solver, made on first use from BANCADA_NGSPICE or the default path.
    static Solucionador& do_processo();
    static std::string caminho_padrao();

    bool disponivel() const { return carregada_; }
    QString erro_carga() const { return QString::fromStdString(erro_carga_); }

    // Loads the netlist (title line first, ".end" last) and runs one analysis, waiting for it.
    Resultado resolve(const std::vector<std::string>& netlist, Analise analise);

private:
    void executa(std::function<void()> tarefa);
    void laco();
    bool carrega(const std::string& caminho);
    Resultado resolve_no_trabalhador(const std::vector<std::string>& netlist, Analise analise);

    static int envia_texto(char* texto, int id, void* dono);
    static int envia_estado(char* texto, int id, void* dono);
    static int saida_controlada(int estado, bool descarrega, bool sai, int id, void* dono);
    static int fio_em_fundo(bool rodando, int id, void* dono);

    struct Api;
    Api* api_ = nullptr;
    void* biblioteca_ = nullptr;
    bool carregada_ = false;
    bool morta_ = false;  // ngspice asked to quit: no further call is safe
    std::string erro_carga_;
    std::string saida_;   // what ngspice printed during the current run

    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> tarefas_;
    bool fim_ = false;
    std::thread fio_;
};

}  // namespace circuitos
