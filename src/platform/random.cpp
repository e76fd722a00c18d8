#include "random.h"

#include <QRandomGenerator>

std::uint64_t Random::varying_seed() { return QRandomGenerator::system()->generate64(); }

std::int64_t Random::whole(std::int64_t lo, std::int64_t hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
}

double Random::real(double lo, double hi) {
    if (hi < lo) std::swap(lo, hi);
    if (hi == lo) return lo;
    return std::uniform_real_distribution<double>(lo, hi)(engine_);
}
