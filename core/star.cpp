// Star layout: every sensor hangs on the junction at the far end of one cable.

#include <array>
#include <cstddef>

#include "core/arithmetic.h"
#include "core/core.h"

namespace zelta {
namespace {

using detail::Divide;
using detail::StoreFloat;
using detail::Wide;

// The cable may lose supply - U volts over its two conductors at current I: L = 1/(2r) * ((supply - U) / I).
float LongestCable(float supply, float farEnd, float current, float ohmPerMetre) {
    return StoreFloat(Divide(Extended(1), Wide(ConductorFactor) * Wide(ohmPerMetre)) *
                      Divide(Wide(supply) - Wide(farEnd), Wide(current)));
}

}  // namespace

StarResult CalculateStar(const StarInput& input, StarDetails* details) {
    // The counts are working quantities like any other: stored as floats before they are used.
    std::array<float, 4> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        counts[i] = StoreFloat(input.counts[i]);
    }
    float farEnd = FarEndVoltage;
    // The resistance is scaled before the selection is looked at, so a resistance too large for the working
    // precision is reported even when no sensor is chosen.
    const float ohmPerMetre = StoreFloat(input.resistance * ResistanceScale);

    bool anySensor = false;
    for (const float count : counts) {
        if (count > 0.0f) {
            anySensor = true;
            break;
        }
    }
    if (!anySensor) {
        return {TStarVerdict::srNoSensors, 0.0f};
    }

    Extended powerSum;
    for (std::size_t i = 0; i < kAllSensorKinds.size(); ++i) {
        powerSum += Wide(RatedPower(kAllSensorKinds[i])) * Wide(counts[i]);
    }
    const float power = StoreFloat(powerSum);
    float current = StoreFloat(Divide(Wide(power), Wide(farEnd)));

    // Worked out before the power test: a resistance of 0 is a division by zero even for a refused selection.
    float length = LongestCable(NominalSupplyVoltage, farEnd, current, ohmPerMetre);

    int steps = 0;
    const auto handOut = [&](float foundLength) {
        if (details != nullptr) {
            *details = {power, farEnd, current, steps, foundLength};
        }
    };
    if (power > PowerLimit) {
        handOut(0.0f);
        return {TStarVerdict::srPowerExceeded, 0.0f};
    }

    if (current > CurrentLimit) {
        // Raise the junction voltage in whole volts until the sensors draw no more than the unit may deliver;
        // with at most 60 W this ends at 30 V. The length then rests on the unit's actual 30.1 V.
        do {
            farEnd = StoreFloat(Wide(farEnd) + Wide(StarVoltageStep));
            current = StoreFloat(Divide(Wide(power), Wide(farEnd)));
            ++steps;
        } while (current > CurrentLimit);
        length = LongestCable(SupplyVoltage, farEnd, current, ohmPerMetre);
    }
    handOut(length);
    return {TStarVerdict::srLengthFound, length};
}

}  // namespace zelta
