#pragma once
// The one global service: language, best score and stage counter, kept in the save file;
// the poll of "voltar"; the single door to the advertising service.
#include "platform/save_storage.h"

#include <QObject>
#include <QVariantMap>

class Ads;
class Input;
class Loop;
class Navigator;
class Translator;

class App_State : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString idioma_ativo READ idioma_ativo WRITE set_idioma_ativo NOTIFY changed)
    Q_PROPERTY(int pontuacao READ pontuacao WRITE set_pontuacao NOTIFY changed)
    Q_PROPERTY(int fase_completada READ fase_completada NOTIFY changed)
public:
    struct Parts {
        Loop& loop;
        Input& input;
        Navigator& navigator;
        Translator& translator;
        Ads* ads;  // null where the platform has no advertising service
    };
    App_State(Save_storage storage, Parts parts, QObject* parent = nullptr);

    // Loads or creates the save file, applies the stored language, starts the poll of "voltar".
    void start();

    Q_INVOKABLE void save();
    Q_INVOKABLE void banne_inf();
    Q_INVOKABLE void interstitial();
    // The advertising handle, for the one screen that shows a banner of its own units; null
    // where the platform has no advertising service.
    Ads* ads() const { return parts_.ads; }

    QString idioma_ativo() const { return idioma_ativo_; }
    // Only one of the six codes, or empty (the platform's locale), is ever kept.
    void set_idioma_ativo(const QString& code);
    int pontuacao() const { return pontuacao_; }
    void set_pontuacao(int v);
    int fase_completada() const { return fase_completada_; }
    // The number of practice missions done at least once; kept by the next `save`.
    void set_fase_completada(int v);
    bool tecla() const { return tecla_; }
    const QVariantMap& save_dict() const { return dict_; }
    // Values one screen leaves for the next, by the receiving screen's identifier; taking them
    // empties the slot, so they apply once.
    void entrega(const QString& destino, const QVariantMap& valores) { entregas_.insert(destino, valores); }
    QVariantMap toma_entrega(const QString& destino) { return entregas_.take(destino).toMap(); }
    const Save_storage& storage() const { return storage_; }

signals:
    void changed();

private:
    void create_save();
    // Writes the dictionary; the console gets `done`, or why it failed.
    void write(const QString& done);
    void read();
    void poll();

    Save_storage storage_;
    Parts parts_;
    QString idioma_ativo_;
    int pontuacao_ = 0;
    int fase_completada_ = 0;
    QVariantMap dict_;
    QVariantMap entregas_;
    bool tecla_ = false;
};
