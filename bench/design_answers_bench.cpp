// The design answers on the chains and routes that cost them most: chains of twenty rows that can be fed,
// asked about answers from metres to "any"; the hardest chains a random search over admissible chains found;
// chains of a hundred rows, which draw at least 200 W and so are refused at 0 after up to 2401 passes; and
// routes of a thousand and ten thousand rows. Each benchmark checks its answer, so a faster wrong one fails.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/core.h"
#include "pages/design_answers.h"

namespace {

using zelta::NumberSeparators;
using zelta::TSensorKind;
using zelta::pages::ChainRow;
using zelta::pages::Finish;
using Rows = std::vector<ChainRow>;

const NumberSeparators kSeparators{".", ","};

std::string Kind(TSensorKind kind) {
    return std::string(zelta::ListName(kind));
}
const std::string kLir = Kind(TSensorKind::skLir);
const std::string kLif = Kind(TSensorKind::skLif);
const std::string kLiv = Kind(TSensorKind::skLiv);
const std::string kLiz = Kind(TSensorKind::skLiz);

Rows Repeat(int count, const ChainRow& row) {
    return Rows(static_cast<std::size_t>(count), row);
}

// Twenty ЛИФ on segments of 10 m: 40 W, so the far end is stepped up to about 20 V at first.
const Rows kTwentyLif = Repeat(20, {"10", kLif});

// The chains a random search over admissible chains (1 to 29 rows of 20 to 60 W, segments of 0 m to 1 km,
// 0.0001 to 1000 ohm/km) found to take the most passes: nearly every segment of 0 m, and the answer tens of
// kilometres or hundreds of thousands of ohms, through every far-end voltage the passes can end on.
const Rows kHardestForLength = {{"0.02", kLir}, {"0.01", kLir}, {"0.01", kLiz}, {"0.02", kLif},
                                {"0.00", kLif}, {"0.00", kLiz}, {"0.00", kLif}, {"0.02", kLiz},
                                {"0.02", kLif}, {"0.00", kLiz}, {"0.03", kLiz}, {"0.03", kLiv},
                                {"0.02", kLiz}, {"0.04", kLir}, {"0.00", kLir}, {"0.00", kLir},
                                {"0.01", kLif}, {"0.02", kLiz}, {"0.00", kLif}};
const Rows kHardestForResistance = {{"0.00", kLiz}, {"0.00", kLif}, {"0.00", kLir}, {"0.00", kLir},
                                    {"0.00", kLif}, {"0.00", kLiv}, {"0.00", kLif}, {"0.00", kLiz},
                                    {"0.00", kLiv}, {"0.00", kLiz}, {"0.00", kLir}, {"0.00", kLir},
                                    {"0.01", kLif}, {"0.01", kLif}, {"0.00", kLiv}};

// A hundred ЛИВ on segments of 0 m: the longest chain calculation there is.
const Rows kHundredLiv = Repeat(zelta::MaxChainRows, {"0", kLiv});

// A route of segments up to 300 m and kinds at random (the same every run).
Rows RandomRoute(int rows) {
    std::mt19937 random(20);
    Rows route;
    for (int i = 0; i < rows; ++i) {
        const auto centimetres = static_cast<int>(random() % 30000);
        route.push_back({zelta::pages::CentimetresText(centimetres, kSeparators),
                         Kind(zelta::kAllSensorKinds[random() % 4])});
    }
    return route;
}

void Expect(benchmark::State& state, bool holds, const char* what) {
    if (!holds) {
        state.SkipWithError(what);
    }
}

void BM_LongestSegment(benchmark::State& state, const Rows& rows, int row, const char* resistance,
                       int centimetres) {
    zelta::pages::DesignResult<zelta::pages::LongestSegmentAnswer> result;
    for (auto _ : state) {
        result = zelta::pages::LongestSegment(rows, row, resistance, kSeparators);
        benchmark::DoNotOptimize(result);
    }
    Expect(state, result.finish == Finish::kAnswered && result.answer.centimetres == centimetres,
           "not the answer expected");
    state.counters["centimetres"] = result.answer.centimetres;
}

void BM_HighestResistance(benchmark::State& state, const Rows& rows, int ohms) {
    zelta::pages::DesignResult<zelta::pages::HighestResistanceAnswer> result;
    for (auto _ : state) {
        result = zelta::pages::HighestResistance(rows, kSeparators);
        benchmark::DoNotOptimize(result);
    }
    Expect(state, result.finish == Finish::kAnswered && result.answer.ohmsPerKilometre == ohms,
           "not the answer expected");
    state.counters["ohms"] = result.answer.ohmsPerKilometre;
}

void BM_MostSensors(benchmark::State& state, const ChainRow& sensor, const char* resistance, int count) {
    zelta::pages::DesignResult<zelta::pages::MostSensorsAnswer> result;
    for (auto _ : state) {
        result = zelta::pages::MostSensors(sensor, resistance, kSeparators);
        benchmark::DoNotOptimize(result);
    }
    Expect(state, result.finish == Finish::kAnswered && result.answer.count == count,
           "not the answer expected");
    state.counters["sensors"] = result.answer.count;
}

void BM_Split(benchmark::State& state, const Rows& route, std::size_t units) {
    zelta::pages::DesignResult<zelta::pages::RouteSplit> result;
    for (auto _ : state) {
        result = zelta::pages::SplitRoute(route, "10", kSeparators);
        benchmark::DoNotOptimize(result);
    }
    Expect(state, result.finish == Finish::kAnswered && result.answer.sections.size() == units,
           "not the answer expected");
    state.counters["units"] = static_cast<double>(result.answer.sections.size());
}

using zelta::pages::kLongestSegmentCentimetres;

BENCHMARK_CAPTURE(BM_LongestSegment, 20rows_38m, kTwentyLif, 20, "30", 3833)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestSegment, 20rows_361m, kTwentyLif, 10, "10", 36151)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestSegment, 20rows_49km, kTwentyLif, 20, "1", 4917101)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestSegment, 20rows_any, kTwentyLif, 10, "0.01", kLongestSegmentCentimetres)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestSegment, hardest_found, kHardestForLength, 19, "0.5129", 9748357)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestSegment, 100rows, kHundredLiv, 50, "10", 0)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_HighestResistance, 20rows, kTwentyLif, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HighestResistance, hardest_found, kHardestForResistance, 681035)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HighestResistance, 100rows, kHundredLiv, 0)->Unit(benchmark::kMillisecond);

// Thirty chains, the last ones stepped to 30 V: the most there can be.
BENCHMARK_CAPTURE(BM_MostSensors, lif_at_0m, ChainRow{"0", kLif}, "10", 29)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MostSensors, lif_at_30m, ChainRow{"30", kLif}, "1", 28)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_Split, 1000rows, RandomRoute(1000), 159)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Split, 10000rows, RandomRoute(10000), 1586)->Unit(benchmark::kMillisecond);
// ЛИФ on segments of 0 m: every section of up to 29 rows is stepped towards 30 V, the most passes a split
// works out.
BENCHMARK_CAPTURE(BM_Split, 1000rows_lif_at_0m, Repeat(1000, {"0", kLif}), 35)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Split, 10000rows_lif_at_0m, Repeat(10000, {"0", kLif}), 345)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
