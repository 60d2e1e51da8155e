#pragma once

#include <cstdint>

// Deterministic noise for the artwork. The standard library's distributions are
// implementation-defined, so the pictures would change between library versions; these
// functions give the same numbers everywhere.
namespace tubix {

// A well-mixed 32-bit hash of a lattice point.
std::uint32_t HashPoint(int x, int y, std::uint32_t seed);

// The hash as a number in [0, 1).
double HashUnit(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1) that repeats every `period` pixels in both directions, with
// `cells` lattice cells per period; x and y are pixel coordinates.
double PeriodicNoise(double x, double y, int period, int cells, std::uint32_t seed);

// Several octaves of PeriodicNoise, each with twice the cells and half the weight of the one
// before; the result stays in [0, 1).
double PeriodicFractalNoise(double x, double y, int period, int cells, int octaves,
                            std::uint32_t seed);

// A small seeded generator for sequences (the click sound, the preview boards).
class SeededRandom {
  public:
    explicit SeededRandom(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
    std::uint32_t NextBits();
    double NextUnit(); // [0, 1)

  private:
    std::uint32_t state_;
};

} // namespace tubix
