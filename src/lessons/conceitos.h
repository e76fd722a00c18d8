#pragma once
#include "licao.h"

// The basic concepts: four tabs, electricity, voltage, current and resistance.
class conceitos final : public Licao {
    Q_OBJECT
    Q_PROPERTY(QStringList titulos READ titulos NOTIFY textos_changed)
    Q_PROPERTY(QStringList textos READ textos NOTIFY textos_changed)
public:
    explicit conceitos(const Context& c);

    // The tabs' titles and texts, in order 0 to 3.
    static constexpr const char* chaves_titulos[4] = {"Eletricidade", "tensao", "corrente", "resistencia"};
    static constexpr const char* chaves_textos[4] = {"Eletricidade_texto", "Tensao_texto", "Corrente_texto",
                                                     "Resistencia_texto"};

    void opened() override;

    QStringList titulos() const { return titulos_; }
    QStringList textos() const { return textos_; }

private:
    QStringList titulos_;
    QStringList textos_;
};
