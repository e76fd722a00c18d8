#pragma once
// The analog benches' settings, taken from the app's one place for settings.
#include "platform/settings.h"

namespace benches_settings {

inline const QString video_SCR = settings::video_medicoes_SCR;
inline const QString video_triac = settings::video_medicoes_triac;
inline const QString video_tju = settings::video_medicoes_tju;
inline constexpr double video_SCR_segundos = settings::bench_scr_video_seconds;
inline constexpr double legenda_segundos = settings::bench_scr_caption_seconds;

}  // namespace benches_settings
