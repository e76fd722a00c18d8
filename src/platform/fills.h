#pragma once
// Qt's raster engine (what draws when Qt Quick renders in software, and what scales and converts
// pictures) hands every fill taller than about 96 lines to a pool of up to eight threads and
// waits for them. Bancada's fills are thin lines, leads and the parts of a bench that moved: the
// hand-off costs more than the fill. Measured on a bench while a probe is dragged: 5.6 ms of CPU a
// frame with the pool, 1.6 ms without, and less time to the frame too.
//
// Call once, right after the QGuiApplication exists and before anything paints. Qt 6.4 offers no
// setting, but its pool takes its size from the CPUs the thread that first needs it may run on:
// so it is made here, from a thread briefly bound to one CPU. (Later Qt releases also read
// QT_NO_GUI_THREADPOOL; it is not set here, since programs the app starts, such as the browser for
// a link, would inherit it.)
void keep_fills_on_one_thread();
