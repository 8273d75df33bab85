// The longest chain calculation there is: a hundred ЛИВ on segments of 0 m take 2401 passes, each asking for
// the resistance and every row's length and kind again.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "platform/number_text.h"

namespace {

using zelta::ChainSource;
using zelta::TSensorKind;

constexpr int kRows = zelta::MaxChainRows;
constexpr int kPasses = 2401;

// Inputs already converted.
class StoredSource : public ChainSource {
public:
    zelta::Extended Resistance() override {
        ++passes;
        return zelta::Extended(10.0);
    }
    zelta::Extended Length(int) override { return zelta::Extended(); }
    TSensorKind Kind(int) override { return TSensorKind::skLiv; }

    long passes = 0;
};

// Inputs as the chain page holds them, converted on every request.
class TextSource : public ChainSource {
public:
    TextSource() : lengths_(kRows, "0"), kinds_(kRows, std::string(zelta::ListName(TSensorKind::skLiv))) {}

    zelta::Extended Resistance() override {
        ++passes;
        return zelta::TextToFloat(resistance_, ",");
    }
    zelta::Extended Length(int row) override { return zelta::TextToFloat(lengths_[Index(row)], ","); }
    TSensorKind Kind(int row) override { return zelta::SensorKindByListName(kinds_[Index(row)]).value(); }

    long passes = 0;

private:
    static std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }

    std::string resistance_ = "10";
    std::vector<std::string> lengths_;
    std::vector<std::string> kinds_;
};

template <class Source>
void BM_LongestChain(benchmark::State& state) {
    Source source;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelta::CalculateChain(kRows, source));
    }
    const long passesPerRun = source.passes / static_cast<long>(state.iterations());
    if (passesPerRun != kPasses) {
        state.SkipWithError("the chain no longer takes 2401 passes");
    }
    state.counters["passes"] = static_cast<double>(passesPerRun);
}

#if defined(__x86_64__) || defined(__i386__)
// The yardstick: the same arithmetic written as one tight loop straight on the x87 - every expression in long
// double, every working quantity stored as a float, in the same order - with no source to ask, no catalogue
// to look up and no fault to look for. The calculation should stay within 1.3 times this with the hardware
// extended number and within 3 times with the software one.
float TightX87Chain(long double resistance, long double length, float power) {
    float farEnd = 10.0f;
    for (;;) {
        float node[kRows + 1] = {};
        float segment[kRows + 1] = {};
        float current = 0.0f;
        float sensorCurrent = 0.0f;
        const auto ohmPerMetre = static_cast<float>(resistance * 0.001L);
        for (int k = kRows; k >= 1; --k) {
            segment[k] = static_cast<float>(length);
            if (k == kRows) {
                node[k] = farEnd;
                current = static_cast<float>(static_cast<long double>(power) / farEnd);
            } else {
                current = static_cast<float>(static_cast<long double>(current) + sensorCurrent);
                node[k] = static_cast<float>(2.0L * ohmPerMetre * segment[k + 1] * current + node[k + 1]);
                sensorCurrent = static_cast<float>(static_cast<long double>(power) / node[k]);
            }
            if (k == 1) {
                current = static_cast<float>(static_cast<long double>(current) + sensorCurrent);
                node[0] = static_cast<float>(2.0L * ohmPerMetre * segment[1] * current + node[1]);
            }
        }
        if (current <= 2.0f) {
            return node[0];
        }
        farEnd = static_cast<float>(static_cast<long double>(farEnd) + static_cast<long double>(0.1));
    }
}

void BM_LongestChainTightX87Loop(benchmark::State& state) {
    long double resistance = 10.0L;
    long double length = 0.0L;
    float power = 5.0f;
    float supply = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resistance);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(power);
        supply = TightX87Chain(resistance, length, power);
        benchmark::DoNotOptimize(supply);
    }
    StoredSource source;
    if (supply != zelta::CalculateChain(kRows, source).supplyVoltage) {
        state.SkipWithError("the tight loop no longer works out what the calculation does");
    }
}
BENCHMARK(BM_LongestChainTightX87Loop)->Name("LongestChain/TightX87Loop")->Unit(benchmark::kMillisecond);
#endif

// The same with the last pass's figures handed out, as the command line's details ask for them.
void BM_LongestChainWithDetails(benchmark::State& state) {
    StoredSource source;
    zelta::ChainDetails details;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelta::CalculateChain(kRows, source, &details));
    }
    if (details.passes != kPasses) {
        state.SkipWithError("the chain no longer takes 2401 passes");
    }
}

BENCHMARK(BM_LongestChain<StoredSource>)->Name("LongestChain/StoredInputs")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestChain<TextSource>)->Name("LongestChain/TextInputs")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestChainWithDetails)
    ->Name("LongestChain/StoredInputsWithDetails")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
