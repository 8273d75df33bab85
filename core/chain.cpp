// Chain layout: sensors strung one after another, segment k running from sensor k-1 (the unit for k = 1) to
// sensor k; sensor N is the farthest from the unit.

#include <cstddef>
#include <stdexcept>

#include "core/arithmetic.h"
#include "core/chain_pass.h"
#include "core/core.h"

namespace zelta {
namespace {

using detail::StoreFloat;
using detail::Wide;

// Works the chain back from the farthest sensor, which is given farEnd volts, to the unit. The source is
// asked for the resistance first, then for each row from the farthest inwards just before that row is worked
// out, so a fault at a node is reported before any input of a row nearer the unit is read. With kRecord the
// pass also writes what it stores into details; without it the pass is the bare calculation.
template <bool kRecord>
chain::UnitEnd<float> WorkOutPass(int rowCount, ChainSource& source, float farEnd, ChainDetails* details) {
    const float ohmPerMetre = chain::OhmPerMetre(source.Resistance());
    chain::Node<float> node{};
    float segmentBeyond = 0.0f;  // m, the segment leading to the node worked out last
    for (int k = rowCount; k >= 1; --k) {
        const float segment = chain::SegmentLength(source.Length(k));
        const TSensorKind kind = source.Kind(k);
        const float power = RatedPower(kind);
        if (k == rowCount) {
            node = chain::FarthestNode(farEnd, power);
        } else {
            node = chain::NextNodeInward(node, ohmPerMetre, segmentBeyond, power);
            if constexpr (kRecord) {
                details->rows[static_cast<std::size_t>(k)].segmentCurrent = node.current;  // segment k + 1
            }
        }
        if constexpr (kRecord) {
            ChainRowDetails& row = details->rows[static_cast<std::size_t>(k - 1)];
            row.length = segment;
            row.kind = kind;
            row.voltage = node.voltage;
            row.sensorCurrent = node.sensorCurrent;
        }
        segmentBeyond = segment;
    }
    const chain::UnitEnd<float> unit = chain::AtUnit(node, ohmPerMetre, segmentBeyond);
    if constexpr (kRecord) {
        details->rows[0].segmentCurrent = unit.current;
        details->farEndVoltage = farEnd;
        details->current = unit.current;
        details->supplyVoltage = unit.supplyVoltage;
        ++details->passes;
    }
    return unit;
}

// What the last pass leaves to spare: how far V0 may still rise before the unit cannot supply it, and how
// much more current the unit could deliver, each negative where the limit is exceeded; and what each
// segment's two conductors lose, the voltage at its near end less that at its far end, the near end of
// segment 1 being the unit. Worked out once, for the pass the verdict rests on.
void RecordLastPass(const chain::UnitEnd<float>& pass, ChainDetails& details) {
    details.margin = StoreFloat(Wide(NominalSupplyVoltage) - Wide(pass.supplyVoltage));
    details.spareCurrent = StoreFloat(Wide(CurrentLimit) - Wide(pass.current));
    float nearEnd = pass.supplyVoltage;
    for (ChainRowDetails& row : details.rows) {
        row.voltageLost = StoreFloat(Wide(nearEnd) - Wide(row.voltage));
        nearEnd = row.voltage;
    }
}

template <bool kRecord>
ChainResult WorkOutChain(int rowCount, ChainSource& source, ChainDetails* details) {
    float farEnd = FarEndVoltage;
    for (;;) {
        const chain::UnitEnd<float> pass = WorkOutPass<kRecord>(rowCount, source, farEnd, details);
        const auto verdict = [&](TChainVerdict reached) {
            if constexpr (kRecord) {
                RecordLastPass(pass, *details);
            }
            return ChainResult{reached, pass.supplyVoltage};
        };
        if (!chain::CurrentTooHigh(pass.current)) {
            return verdict(chain::SupplyTooHigh(pass.supplyVoltage) ? TChainVerdict::crNotAcceptable
                                                                    : TChainVerdict::crAcceptable);
        }
        const float raised = chain::RaisedFarEnd(farEnd);
        if (raised == farEnd) {
            // Segments of negative length can pull the node voltages down as the far end rises, so the
            // current may never fall; once a 0.1 V step is lost in the rounding of the far-end voltage every
            // later pass would start from the same far-end voltage. A line that still draws more than the
            // unit may deliver cannot be fed.
            return verdict(TChainVerdict::crNotAcceptable);
        }
        farEnd = raised;
    }
}

}  // namespace

ChainResult CalculateChain(int rowCount, ChainSource& source, ChainDetails* details) {
    // The calculation is defined for 1 to MaxChainRows rows; an empty chain has no verdict.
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
