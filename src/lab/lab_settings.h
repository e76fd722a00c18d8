#pragma once
// The benches' settings, taken from the app's one place for settings.
#include "platform/settings.h"

namespace lab_settings {

inline constexpr double video_segundos = settings::bench_video_seconds;
inline const QString video_medicoes = settings::video_medicoes;

}  // namespace lab_settings
