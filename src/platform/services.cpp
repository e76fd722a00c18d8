#include "services.h"

#include <QDesktopServices>

void Desktop_browser::open(const QUrl& url) { QDesktopServices::openUrl(url); }

#include <cstdio>

void console_line(const QString& line) {
    std::fputs(qPrintable(line), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
