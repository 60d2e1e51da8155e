/*
 * Turns lattice points and seeds into fixed pseudo-random numbers, and builds smooth noise from
 * them that tiles with a period. HashPoint mixes a point and seed into 32 bits. HashUnit and
 * SeededRandom::NextUnit keep the top 24 bits and divide by 2^24, so their values lie in [0, 1).
 * PeriodicNoise blends hashed values at the corners of a wrapped lattice, and PeriodicFractalNoise
 * takes a weighted average of several such layers.
 */
#include "tools/noise.h"

#include <cmath>

namespace tubix {

std::uint32_t HashPoint(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed ^ 0x9e3779b9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

double HashUnit(int x, int y, std::uint32_t seed) {
    return static_cast<double>(HashPoint(x, y, seed) >> 8) / 16777216.0;
}

namespace {

// Unlike a bare %, the result is never negative: Wrap(-1, 4) is 3, so lattice column -1 is the
// same as column 3.
int Wrap(int value, int period) {
    const int r = value % period;
    return r < 0 ? r + period : r;
}

// Smoothstep, 3t² - 2t³: its slope is zero at t = 0 and t = 1, so the blend leaves no creases
// along cell borders.
double Smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

// Example with period 32 and cells 4: x = 20 gives fx = 2.5, ix = 2 and tx = 0.5; x = 31.9 gives
// ix = 3, whose right corner 4 wraps to 0, the corner that x = 0 starts from, so the noise joins
// up across the period.
double PeriodicNoise(double x, double y, int period, int cells, std::uint32_t seed) {
    const double fx = x * cells / period;
    const double fy = y * cells / period;
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    const double tx = Smooth(fx - ix);
    const double ty = Smooth(fy - iy);
    auto at = [&](int dx, int dy) {
        return HashUnit(Wrap(ix + dx, cells), Wrap(iy + dy, cells), seed);
    };
    const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

double PeriodicFractalNoise(double x, double y, int period, int cells, int octaves,
                            std::uint32_t seed) {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave gets its own seed, so its lattice does not repeat the values of the one
        // before; dividing by total gives a weighted mean, with total 1.75 for three octaves.
        sum += weight * PeriodicNoise(x, y, period, cells << octave, seed + 101u * octave);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

std::uint32_t SeededRandom::NextBits() {
    // xorshift32: tiny, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double SeededRandom::NextUnit() {
    return static_cast<double>(NextBits() >> 8) / 16777216.0;
}

} // namespace tubix
