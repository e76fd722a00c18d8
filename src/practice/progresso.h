#pragma once
// Which practice missions the learner has done and their best streaks, kept in `practice.json`
// beside the save file; the save's "fase" is how many missions were done at least once.
#include "platform/save_storage.h"

#include <QHash>
#include <QString>

class App_State;

class Progresso {
public:
    struct Registro {
        bool feita = false;
        int melhor_sequencia = 0;
    };

    explicit Progresso(QString caminho) : arquivo_(std::move(caminho)) {}
    // `practice.json` in the folder of the save file.
    static QString ao_lado_de(const QString& caminho_save);

    // Reads the file; a file that is not ours is kept aside as `.bad` and nothing counts as done.
    void carrega();
    const Registro& de(const QString& missao) const;
    int feitas() const;

    // A round answered: a right answer marks the mission done and may raise its best streak.
    // Gives whether anything changed that the file must keep.
    bool registra(const QString& missao, bool certa, int sequencia);
    // Writes the file atomically; on failure `why` says why.
    bool grava(QString* why = nullptr) const;
    // After every answer: the file, then the save's "fase" when the number done changed.
    void guarda(const QString& missao, bool certa, int sequencia, App_State& app);

    const Save_storage& arquivo() const { return arquivo_; }

private:
    Save_storage arquivo_;
    QHash<QString, Registro> registros_;
};
