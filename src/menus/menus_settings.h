#pragma once
// Settings of the menus.
namespace settings {

// How long the numbered menus' tutorial-video overlay stays up once its timer runs.
inline constexpr double menu_video_seconds = 8.0;

}  // namespace settings
