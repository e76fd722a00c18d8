#pragma once
// The app's one random source; a fixed seed makes a whole run repeatable.
#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    static std::uint64_t varying_seed();

    // Uniform whole number in [lo, hi] and real in [lo, hi).
    std::int64_t whole(std::int64_t lo, std::int64_t hi);
    double real(double lo, double hi);
    // A fresh seed for a unit that seeds its own source; drawn from this one, so still repeatable.
    std::uint64_t next_seed() { return engine_(); }

private:
    std::mt19937_64 engine_;
};
