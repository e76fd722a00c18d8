#include "platform/fills.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#ifdef __linux__
#include <sched.h>
#endif

void keep_fills_on_one_thread() {
#ifdef __linux__
    cpu_set_t all;
    CPU_ZERO(&all);
    if (sched_getaffinity(0, sizeof all, &all) != 0) return;
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &all)) ++first;
    if (first == CPU_SETSIZE) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) return;
    {
        // A blended fill asks for the pool, which is made now; a fill this small starts no thread,
        // so no pool thread keeps the single CPU.
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(0, 0, 0, 128));
    }
    sched_setaffinity(0, sizeof all, &all);
#endif
}
