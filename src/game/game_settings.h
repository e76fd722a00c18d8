#pragma once
// The mini-game's tuning (its timer intervals come from the app's settings). Lengths are screen units (y grows downward), times seconds.
#include "platform/settings.h"

#include <QPointF>

namespace game_settings {

// Box2D wants bodies of about a metre: one metre is this many screen units.
inline constexpr double units_per_metre = 100;

// The aeroplane. A flap adds flap_impulse / mass to its upward speed; the damping keeps the
// speed a child can build up by tapping fast (or by falling long) within reach.
inline constexpr QPointF felpudo_start{200, 560};
inline constexpr double felpudo_mass = 2.0;
inline constexpr double gravity = 1100;
inline constexpr double felpudo_damping = 0.6;
inline constexpr double felpudo_half_width = 44;   // smaller than the picture: near misses are forgiven
inline constexpr double felpudo_half_height = 24;
inline constexpr double flap_impulse = 1000;
inline constexpr double kill_impulse = 1000;

// The play field: a ceiling at the top edge, and a floor where the aeroplane's box rests with
// its wheel on the grass (drawn from 1180 down).
inline constexpr double ceiling_y = 0;
inline constexpr double ground_y = 1166;

// The pipes: the gap is centred on the pipe's position.
inline constexpr double cano_vel = -300;
inline constexpr double cano_half_width = 62;
inline constexpr double cano_gap = 360;
inline constexpr double cano_length = 1500;        // each half, well beyond the field
inline constexpr double ponto_half_width = 10;     // the scoring strip on the pipe's middle line
inline constexpr double cano_removal_x = -100;

// The generator: a point right of the field; gap centres fall from 160 to 1110.
inline constexpr QPointF gerador_pos{850, 760};
inline constexpr double gerador_interval = settings::game_pipe_seconds;
inline constexpr double offset_min = -600;
inline constexpr double offset_max = 350;
// The first pipe comes later than the others: the hint "Tap to fly!" stays readable this long
// before a pipe can reach an aeroplane that was never touched.
inline constexpr double hint_seconds = 6.0;
inline constexpr double first_pipe_seconds =
    hint_seconds - (gerador_pos.x() - (felpudo_start.x() + cano_half_width + felpudo_half_width)) / -cano_vel;
static_assert(first_pipe_seconds > 0);

inline constexpr double replay_seconds = settings::game_replay_seconds;

}  // namespace game_settings
