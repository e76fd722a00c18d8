#pragma once
// The rectifier: electrons keep travelling along a full sine and along the two half-waves a
// diode lets through. The electrons belong to the screen, so no way out leaves one behind.
#include "core/screen.h"

#include <QAbstractListModel>
#include <QPointF>
#include <QVariantList>
#include <memory>
#include <vector>

#include "platform/loop.h"

// A curve from its own origin (0, 0), walked by the fraction of its length.
class Trajeto {
public:
    explicit Trajeto(std::vector<QPointF> pontos);
    // The point at `fracao` of the length, 0 the start and 1 the end (clamped).
    QPointF ponto(double fracao) const;
    double comprimento() const { return acumulado_.back(); }
    const std::vector<QPointF>& pontos() const { return pontos_; }

private:
    std::vector<QPointF> pontos_;
    std::vector<double> acumulado_;
};

// One spawned electron on its path; x and y are design units of the screen.
class eletron : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString tipo READ tipo CONSTANT)
    Q_PROPERTY(double progresso READ progresso NOTIFY moved)
    Q_PROPERTY(double x READ x NOTIFY moved)
    Q_PROPERTY(double y READ y NOTIFY moved)
public:
    eletron(QString tipo, const Trajeto& trajeto, QPointF origem, quint64 quadro, QObject* parent = nullptr);

    // One step of `dt` seconds; true once the end of the path is reached.
    bool avanca(double dt);

    QString tipo() const { return tipo_; }
    double progresso() const { return progresso_; }
    double x() const { return pos_.x(); }
    double y() const { return pos_.y(); }
    // The loop's frame in which it was made: it starts moving on the next one.
    quint64 quadro() const { return quadro_; }

signals:
    void moved();

private:
    QString tipo_;
    const Trajeto& trajeto_;
    QPointF origem_;
    QPointF pos_;
    double progresso_ = 0;
    quint64 quadro_;
};

// The electrons on their way, oldest first.
class Lista_eletrons : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY count_changed)
public:
    using QAbstractListModel::QAbstractListModel;
    enum { EletronRole = Qt::UserRole };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(eletrons_.size()); }
    eletron* at(int i) const { return eletrons_[std::size_t(i)].get(); }
    eletron* add(std::unique_ptr<eletron> e);
    void remove(int i);
    // `destroy` on every member: all of them go at once, wherever they are.
    void destroy_all();

signals:
    void count_changed();

private:
    std::vector<std::unique_ptr<eletron>> eletrons_;
};

class diodo_anim : public Screen {
    Q_OBJECT
    Q_PROPERTY(Lista_eletrons* eletrons READ eletrons CONSTANT)
    Q_PROPERTY(Timer* timer READ timer CONSTANT)
    Q_PROPERTY(QPointF eletron_seno READ eletron_seno CONSTANT)
    Q_PROPERTY(QPointF eletron_pos READ eletron_pos CONSTANT)
    Q_PROPERTY(QPointF eletron_neg READ eletron_neg CONSTANT)
    Q_PROPERTY(QVariantList curva_seno READ curva_seno CONSTANT)
    Q_PROPERTY(QVariantList curva_pos READ curva_pos CONSTANT)
    Q_PROPERTY(QVariantList curva_neg READ curva_neg CONSTANT)
public:
    // Fraction of the path per second: every path takes 3 1/3 s, whatever its length.
    static constexpr double velocidade = 0.3;
    // The three waves: two cycles across this width, this peak height.
    static constexpr double largura = 560;
    static constexpr double amplitude = 44;

    explicit diodo_anim(const Context& c);

    // Its own banner units, then the spawn timer.
    void opened() override;
    // Every way out, the action "voltar" included, takes the electrons along first.
    void leaving() override;
    void physics_process(double dt) override;

    Q_INVOKABLE void voltar_released();

    Lista_eletrons* eletrons() { return &eletrons_; }
    Timer* timer() const { return timer_; }
    QPointF eletron_seno() const;
    QPointF eletron_pos() const;
    QPointF eletron_neg() const;
    QVariantList curva_seno() const;
    QVariantList curva_pos() const;
    QVariantList curva_neg() const;

    static const Trajeto& trajeto_seno();
    static const Trajeto& trajeto_meia_onda_pos();
    static const Trajeto& trajeto_meia_onda_neg();

private:
    void gera();

    Lista_eletrons eletrons_;
    Timer* timer_;
};
