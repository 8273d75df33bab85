// The differential run: extended_differential [operations of each kind] [seed]. Prints the operations run and
// the disagreements found for each kind; fails on any disagreement.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/core/extended_differential.h"

namespace {

// xoshiro256**: fast, and the same sequence on every machine for a given seed.
class Random {
public:
    // Fills the four state words from the seed: each word takes the seed advanced by a fixed step
    // and then mixed by two multiply-and-shift rounds, so a small seed such as the default 1 still
    // gives full-width words.
    explicit Random(std::uint64_t seed) {
        for (std::uint64_t& word : state_) {
            seed += 0x9E3779B97F4A7C15u;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
            word = z ^ (z >> 31);
        }
    }
    // The output is scrambled from state_[1] as it stands before the step; the shifts and
    // exclusive ors that follow only advance the state for the next call.
    std::uint64_t operator()() {
        const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotate(state_[3], 45);
        return result;
    }

private:
    // Called only with k of 7 and 45, so neither shift reaches 64.
    static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4];
};

}  // namespace

int main(int argc, char** argv) {
    using namespace zelta::differential;
    // count is the number of rounds, each running every kind once, so the default gives ten
    // million operations of each kind; text that is not a number reads as 0, and then nothing runs
    // and the run passes.
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    // source keeps a reference to random, so random must stay alive for as long as source draws
    // words.
    Random random(seed);
    Steered<Random> source(random);
    Tally tally;
    for (std::uint64_t i = 0; i < count; ++i) {
        for (int kind = 0; kind < kKindCount; ++kind) {
            RunOne(static_cast<Kind>(kind), source, tally);
        }
    }
    std::uint64_t disagreements = 0;
    for (int kind = 0; kind < kKindCount; ++kind) {
        std::printf("%-12s %llu operations, %llu disagreements\n", kKindNames[kind],
                    static_cast<unsigned long long>(tally.operations[kind]),
                    static_cast<unsigned long long>(tally.disagreements[kind]));
        disagreements += tally.disagreements[kind];
    }
    // The seed is printed so that a failing run can be repeated with the same arguments.
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    return disagreements == 0 ? 0 : 1;
}
