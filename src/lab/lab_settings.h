#pragma once
// Settings of the measurement benches: tutorial videos and the overlay's timing.
#include <QString>

namespace lab_settings {

// How long the tutorial-video overlay stays up when a bench opens, in seconds.
inline constexpr double video_segundos = 12.0;

// One tutorial video per bench.
inline const QString video_medicoes =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+measure+a+resistor+with+a+multimeter");

}  // namespace lab_settings
