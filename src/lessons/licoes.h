#pragma once
// The lessons that are the shared lesson page alone, each under its catalogue logic name.
#include "licao.h"

// The resistor lesson.
class resistor_conceito final : public Licao {
    Q_OBJECT
public:
    explicit resistor_conceito(const Context& c) : Licao(c, "resistor") {}
};

// The capacitor lesson.
class capacitores final : public Licao {
    Q_OBJECT
public:
    explicit capacitores(const Context& c) : Licao(c, "capacitores") {}
};

// The diode lesson.
class diodos final : public Licao {
    Q_OBJECT
public:
    explicit diodos(const Context& c) : Licao(c, "diodos") {}
};

// The potentiometer lesson.
class potenciometro final : public Licao {
    Q_OBJECT
public:
    explicit potenciometro(const Context& c) : Licao(c, "potenciometro") {}
};

// The bipolar transistor lesson.
class transistor final : public Licao {
    Q_OBJECT
public:
    explicit transistor(const Context& c) : Licao(c, "transistor") {}
};

// The inductor lesson.
class indutores final : public Licao {
    Q_OBJECT
public:
    explicit indutores(const Context& c) : Licao(c, "indutores") {}
};

// The Zener diode lesson.
class diodo_zener final : public Licao {
    Q_OBJECT
public:
    explicit diodo_zener(const Context& c) : Licao(c, "diodos_zener") {}
};

// The TRIAC lesson.
class triacs final : public Licao {
    Q_OBJECT
public:
    explicit triacs(const Context& c) : Licao(c, "Triacs") {}
};

// The FET lesson.
class fet final : public Licao {
    Q_OBJECT
public:
    explicit fet(const Context& c) : Licao(c, "fet") {}
};

// The SCR lesson.
class SCR final : public Licao {
    Q_OBJECT
public:
    explicit SCR(const Context& c) : Licao(c, "SCR") {}
};

// The phototransistor lesson.
class fototransistor final : public Licao {
    Q_OBJECT
public:
    explicit fototransistor(const Context& c) : Licao(c, "Fototransistor") {}
};

// The UJT lesson.
class TJU final : public Licao {
    Q_OBJECT
public:
    explicit TJU(const Context& c) : Licao(c, "TJU") {}
};

// The LED lesson.
class Led final : public Licao {
    Q_OBJECT
public:
    explicit Led(const Context& c) : Licao(c, "Led") {}
};
