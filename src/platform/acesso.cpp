#include "acesso.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaObject>
#include <algorithm>

namespace {
// The point size of a desktop's or a phone's standard text, for which the layouts are drawn.
constexpr double pontos_de_projeto = 10.0;
}  // namespace

Acesso& Acesso::instance() {
    static Acesso* a = new Acesso;  // lives as long as the engines that use it
    return *a;
}

double Acesso::escala_da_plataforma() {
    if (!qGuiApp) return 1.0;
    const double pt = QGuiApplication::font().pointSizeF();
    if (pt <= 0) return 1.0;
    return std::clamp(pt / pontos_de_projeto, escala_min, escala_max);
}

void Acesso::set_escala_texto(double e) {
    e = std::clamp(e, escala_min, escala_max);
    if (e == escala_) return;
    escala_ = e;
    emit escala_texto_changed();
}

bool Acesso::eventFilter(QObject* o, QEvent* e) {
    bool agora = teclado_;
    if (e->type() == QEvent::KeyPress) agora = true;
    else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::TouchBegin) agora = false;
    if (agora != teclado_) {
        teclado_ = agora;
        emit teclado_changed();
    }
    return QObject::eventFilter(o, e);
}

void Acesso::aciona(QObject* botao) {
    if (!botao) return;
    if (botao->property("enabled").isValid() && !botao->property("enabled").toBool()) return;
    // Signals by name: a button's `pressed` signal shares its name with its property.
    auto emite = [botao](const char* s) {
        const int i = botao->metaObject()->indexOfSignal(QMetaObject::normalizedSignature((QByteArray(s) + "()").constData()));
        if (i >= 0) botao->metaObject()->method(i).invoke(botao, Qt::DirectConnection);
    };
    emite("pressed");
    emite("released");
    // A toggle flips as under a tap, between the release and the click.
    if (botao->property("checkable").toBool()) {
        botao->setProperty("checked", !botao->property("checked").toBool());
        emite("toggled");
    }
    emite("clicked");
}
