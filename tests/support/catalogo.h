#pragma once
// A translation catalogue read straight from its .ts file, so that a test can look at every
// language at once, as the translation tool writes them: texts by key.
#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

inline QHash<QString, QString> le_catalogo(const QString& caminho) {
    QHash<QString, QString> textos;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return textos;
    QXmlStreamReader xml(&f);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("message")) id = xml.attributes().value(QLatin1String("id")).toString();
        if (xml.name() == QLatin1String("translation")) textos.insert(id, xml.readElementText());
    }
    return textos;
}
