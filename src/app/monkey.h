#pragma once
// A monkey at the window: seeded random input through the real layouts, on every screen in turn.
#include <cstdint>

class Driver;

// Runs about `events` random commands (taps, presses, drags, sweeps, sliders, typing, drop-downs,
// the back key, holding "voltar") over every screen of the catalogue, in rounds. Exit code 1 when
// resident memory at the end has grown past what the first round settled at.
int run_monkey(Driver& driver, std::uint64_t seed, int events);
