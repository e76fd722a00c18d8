// Trial only: lists the pictures found in the resources.
#include <QCoreApplication>
#include <QDirIterator>
#include <QImage>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int count = 0;
    QDirIterator it(QStringLiteral(":/assets"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The iterator yields subdirectories too; counting them would upset the total compared at
        // the end.
        if (it.fileInfo().isFile()) {
            ++count;
            if (app.arguments().contains(QStringLiteral("-v")))
                out << path << "\n";
        }
    }
    // A picture that is absent or can't be decoded gives a null image, printed as 0x0, not an
    // error.
    const QImage ci(QStringLiteral(":/assets/CI/74xx (12).jpg"));
    const QImage formula(QStringLiteral(":/assets/Formulas/Capturar7.JPG"));
    out << count << " files; 74xx (12).jpg " << ci.width() << "x" << ci.height() << "; Capturar7.JPG "
        << formula.width() << "x" << formula.height() << "\n";
    // Adding or removing an asset means changing this number: 147 or 149 files exit with 1.
    return count == 148 && !ci.isNull() && !formula.isNull() ? 0 : 1;
}
