#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <stdexcept>

namespace pictures {

void load_fonts(const QString &directory)
{
    // The faces are named once, in the build's configure check.
    for (const QString &file : QStringLiteral(BANCADA_DEJAVU_FILES).split(u',')) {
        const QString path = directory + u'/' + file;
        if (QFontDatabase::addApplicationFont(path) < 0)
            throw std::runtime_error(QStringLiteral("cannot load font %1").arg(path).toStdString());
    }
}

QFont font(Face face, double pixel_size)
{
    const bool condensed = face == Face::Condensed || face == Face::CondensedBold;
    const bool mono = face == Face::Mono || face == Face::MonoBold;
    QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : condensed ? QStringLiteral("DejaVu Sans Condensed")
                                                                  : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(pixel_size));
    f.setBold(face == Face::SansBold || face == Face::SansBoldOblique || face == Face::CondensedBold || face == Face::MonoBold);
    f.setItalic(face == Face::SansOblique || face == Face::SansBoldOblique);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace pictures
