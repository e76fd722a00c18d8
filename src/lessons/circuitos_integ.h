#pragma once
// The pin-out pages: 135 pictures of the 74xx family, one a page, turned by two buttons and
// looked over in the zoom-and-pan viewer, with the chip's name and function above the picture and
// its colour legend below it: the pictures carry no words, so one set serves every language.
#include "core/screen.h"
#include "swip_cam.h"

#include <QVariantList>

class circuitos_integ : public Screen {
    Q_OBJECT
    Q_PROPERTY(swip_cam* visor READ visor CONSTANT)
    Q_PROPERTY(int pagina READ pagina NOTIFY image_changed)
    Q_PROPERTY(int paginas READ paginas CONSTANT)
    Q_PROPERTY(QString image READ image NOTIFY image_changed)
    Q_PROPERTY(QString chip READ chip NOTIFY image_changed)
    Q_PROPERTY(QString funcao READ funcao NOTIFY image_changed)
    Q_PROPERTY(QString pagina_texto READ pagina_texto NOTIFY image_changed)
    // The colour legend under the picture: the roles the page's pins take, each {cor, texto}.
    Q_PROPERTY(QVariantList legenda READ legenda NOTIFY image_changed)
public:
    static constexpr int num_paginas = 135;
    // The view under the header and the chip's caption, and the picture it shows at 1:1.
    static constexpr double largura_vista = 720, altura_vista = 840;
    static constexpr double largura_imagem = 720, altura_imagem = 960;

    explicit circuitos_integ(const Context& c);

    void opened() override;

    Q_INVOKABLE void direita_released();
    Q_INVOKABLE void esquerda_released();
    Q_INVOKABLE void voltar_released();

    swip_cam* visor() { return &visor_; }
    int pagina() const { return pagina_; }
    int paginas() const { return num_paginas; }
    // The picture's file name, "74xx (12).jpg".
    QString image() const;
    static QString imagem_da_pagina(int pagina);
    QString chip() const;
    QString funcao() const;
    QString pagina_texto() const;
    QVariantList legenda() const;

signals:
    // Every load of the picture, the same one again included.
    void image_changed();

private:
    void carrega();

    swip_cam visor_;
    int pagina_ = 1;
};
