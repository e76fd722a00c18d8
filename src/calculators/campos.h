#pragma once
// The texts of a screen's one-line fields, as the layout reports them while the learner types,
// read as numbers in the learner's language; and the resistance text the calculators share.
#include <QHash>
#include <QString>
#include <cstdint>
#include <initializer_list>

class Campos {
public:
    Campos(std::initializer_list<const char*> names);

    // False for a name the screen has no field for.
    bool set(const QString& name, const QString& text);
    bool has(const QString& name) const { return textos_.contains(name); }
    // The text as typed; "" until the learner types.
    QString texto(const QString& name) const { return textos_.value(name); }
    // With `comma`, a decimal comma reads as the point does.
    double real(const QString& name, bool comma) const;
    std::int64_t inteiro(const QString& name) const;

private:
    QHash<QString, QString> textos_;
};

// Ohms with the prefix their size takes: " MOhm" from 1 000 000, " KOhm" from 1000, else " Ohm".
QString texto_ohm(double ohms);
