#include "window_size.h"

#include <QSettings>
#include <algorithm>

namespace {
constexpr int design_width = 720;
constexpr int design_height = 1280;
constexpr int smallest_height = 320;
}  // namespace

QSize initial_window_size(const QString& file, QSize available, double fraction) {
    if (!available.isValid() || available.isEmpty()) available = QSize(design_width, design_height);
    const QSize remembered = QSettings(file, QSettings::IniFormat).value(QStringLiteral("window/size")).toSize();
    if (remembered.isValid() && remembered.height() >= smallest_height / 2 && remembered.width() >= 90)
        return remembered.boundedTo(available);
    int h = std::max(smallest_height, int(available.height() * fraction));
    int w = h * design_width / design_height;
    if (w > available.width()) {
        w = available.width();
        h = w * design_height / design_width;
    }
    return {w, h};
}

void remember_window_size(const QString& file, QSize size) {
    QSettings s(file, QSettings::IniFormat);
    s.setValue(QStringLiteral("window/size"), size);
    s.sync();
}
