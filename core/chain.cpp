// Chain layout: sensors strung one after another, segment k running from sensor k-1 (the unit for k = 1) to
// sensor k; sensor N is the farthest from the unit.

#include <array>
#include <cstddef>
#include <stdexcept>

#include "core/arithmetic.h"
#include "core/core.h"

namespace zelta {
namespace {

using detail::Divide;
using detail::StoreFloat;
using detail::Wide;

// The voltage at the near end of a segment: its two conductors lose 2 * r * length * I on top of the voltage
// at its far end. Multiplied left to right, then added.
float NearEndVoltage(float ohmPerMetre, float segmentLength, float current, float farEndVoltage) {
    return StoreFloat(Wide(ConductorFactor) * Wide(ohmPerMetre) * Wide(segmentLength) * Wide(current) +
                      Wide(farEndVoltage));
}

struct Pass {
    float lineCurrent;    // A, drawn from the unit
    float supplyVoltage;  // V at the unit
};

// Works the chain back from the farthest sensor, which is given farEnd volts, to the unit. The source is
// asked for the resistance first, then for each row from the farthest inwards just before that row is worked
// out, so a fault at a node is reported before any input of a row nearer the unit is read. With kRecord the
// pass also writes what it stores into details; without it the pass is the bare calculation.
template <bool kRecord>
Pass WorkOutPass(int rowCount, ChainSource& source, float farEnd, ChainDetails* details) {
    std::array<float, MaxChainRows + 1> node{};     // V; node[0] at the unit, node[k] at sensor k
    std::array<float, MaxChainRows + 1> segment{};  // m; segment[k] leads to sensor k
    float current = 0.0f;                           // A in the line beyond the node being worked out
    float sensorCurrent = 0.0f;                     // A drawn by the sensor handled last, not yet in the line

    const float ohmPerMetre = StoreFloat(source.Resistance() * ResistanceScale);
    for (int k = rowCount; k >= 1; --k) {
        segment[k] = StoreFloat(source.Length(k));
        const TSensorKind kind = source.Kind(k);
        const float power = RatedPower(kind);
        if (k == rowCount) {
            // The farthest sensor's current goes straight into the line.
            node[k] = farEnd;
            current = StoreFloat(Divide(Wide(power), Wide(farEnd)));
        } else {
            current = StoreFloat(Wide(current) + Wide(sensorCurrent));
            if constexpr (kRecord) {
                details->rows[static_cast<std::size_t>(k)].segmentCurrent = current;  // segment k + 1
            }
            node[k] = NearEndVoltage(ohmPerMetre, segment[k + 1], current, node[k + 1]);
            sensorCurrent = StoreFloat(Divide(Wide(power), Wide(node[k])));
        }
        if constexpr (kRecord) {
            ChainRowDetails& row = details->rows[static_cast<std::size_t>(k - 1)];
            row.length = segment[k];
            row.kind = kind;
            row.voltage = node[k];
            row.sensorCurrent = k == rowCount ? current : sensorCurrent;
        }
        if (k == 1) {
            current = StoreFloat(Wide(current) + Wide(sensorCurrent));
            node[0] = NearEndVoltage(ohmPerMetre, segment[1], current, node[1]);
            if constexpr (kRecord) {
                details->rows[0].segmentCurrent = current;
            }
        }
    }
    if constexpr (kRecord) {
        details->farEndVoltage = farEnd;
        details->current = current;
        details->supplyVoltage = node[0];
        ++details->passes;
    }
    return {current, node[0]};
}

// What the last pass leaves to spare: how far V0 may still rise before the unit cannot supply it, and how
// much more current the unit could deliver; each negative where the limit is exceeded.
void RecordSpare(const Pass& pass, ChainDetails& details) {
    details.margin = StoreFloat(Wide(NominalSupplyVoltage) - Wide(pass.supplyVoltage));
    details.spareCurrent = StoreFloat(Wide(CurrentLimit) - Wide(pass.lineCurrent));
}

template <bool kRecord>
ChainResult WorkOutChain(int rowCount, ChainSource& source, ChainDetails* details) {
    float farEnd = FarEndVoltage;
    for (;;) {
        const Pass pass = WorkOutPass<kRecord>(rowCount, source, farEnd, details);
        if constexpr (kRecord) {
            RecordSpare(pass, *details);
        }
        if (pass.lineCurrent <= CurrentLimit) {
            const bool tooHigh = pass.supplyVoltage > NominalSupplyVoltage;
            return {tooHigh ? TChainVerdict::crNotAcceptable : TChainVerdict::crAcceptable,
                    pass.supplyVoltage};
        }
        const float raised = StoreFloat(Wide(farEnd) + Extended(ChainVoltageStep));
        if (raised == farEnd) {
            // Segments of negative length can pull the node voltages down as the far end rises, so the
            // current may never fall; once a 0.1 V step is lost in the rounding of the far-end voltage every
            // later pass would start from the same far-end voltage. A line that still draws more than the
            // unit may deliver cannot be fed.
            return {TChainVerdict::crNotAcceptable, pass.supplyVoltage};
        }
        farEnd = raised;
    }
}

}  // namespace

ChainResult CalculateChain(int rowCount, ChainSource& source, ChainDetails* details) {
    // The working arrays hold MaxChainRows segments; an empty chain has no verdict.
    if (rowCount < 1 || rowCount > MaxChainRows) {
        throw std::out_of_range("chain row count out of range");
    }
    if (details == nullptr) {
        return WorkOutChain<false>(rowCount, source, nullptr);
    }
    *details = {};
    details->rows.resize(static_cast<std::size_t>(rowCount));
    return WorkOutChain<true>(rowCount, source, details);
}

}  // namespace zelta
