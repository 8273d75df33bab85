#pragma once
// The steps of one pass of the chain calculation, node by node from the farthest sensor inwards: the one
// definition of the chain's arithmetic. CalculateChain works every pass with them, and whoever must reason
// about passes (the design answers bound whole ranges of lengths or resistances with them) runs the very
// same steps.
//
// The steps are written once, as templates over the quantity they work on: float for the calculation itself,
// or a caller's type that offers SensorCurrent, JoinedCurrent and NearEndVoltage for it (found by
// argument-dependent lookup) and is made from a float.
//
// For operands that are not negative every step is monotone in each of them: a sensor's current falls as the
// voltage at its terminals rises; a line current rises with each current that joins it; a node's voltage
// rises with the resistance, the segment's length, its current and the voltage at its far end. Rounding to
// the nearest extended or float is monotone too, so the stored results keep these directions.

#include "core/arithmetic.h"
#include "core/core.h"

namespace zelta::chain {

// Ohm per km as converted, scaled to ohm per metre and stored.
inline float OhmPerMetre(Extended ohmPerKilometre) {
    return detail::StoreFloat(ohmPerKilometre * ResistanceScale);
}

// A segment's length in metres as converted, stored.
inline float SegmentLength(Extended metres) {
    return detail::StoreFloat(metres);
}

// What a sensor of that power draws at that voltage.
inline float SensorCurrent(float power, float voltage) {
    return detail::StoreFloat(detail::Divide(detail::Wide(power), detail::Wide(voltage)));
}

// A line current with one more sensor's current joining it.
inline float JoinedCurrent(float lineCurrent, float sensorCurrent) {
    return detail::StoreFloat(detail::Wide(lineCurrent) + detail::Wide(sensorCurrent));
}

// The voltage at the near end of a segment: its two conductors lose 2 * r * length * I on top of the voltage
// at its far end. Multiplied left to right, then added.
inline float NearEndVoltage(float ohmPerMetre, float segmentLength, float current, float farEndVoltage) {
    return detail::StoreFloat(detail::Wide(ConductorFactor) * detail::Wide(ohmPerMetre) *
                                  detail::Wide(segmentLength) * detail::Wide(current) +
                              detail::Wide(farEndVoltage));
}

// The far-end voltage of the next pass: 0.1 V more, the double constant added and the sum stored.
inline float RaisedFarEnd(float farEnd) {
    return detail::StoreFloat(detail::Wide(farEnd) + Extended(ChainVoltageStep));
}

// Whether a pass's current at the unit sends the calculation into another pass, and whether its V0 refuses
// the chain.
inline bool CurrentTooHigh(float current) {
    return current > CurrentLimit;
}
inline bool SupplyTooHigh(float supplyVoltage) {
    return supplyVoltage > NominalSupplyVoltage;
}

// A node once worked out: the voltage at its sensor, the current in the line beyond it (every sensor farther
// out), and the current of its own sensor, which joins the line in the segment leading to the node.
template <class Quantity>
struct Node {
    Quantity voltage;
    Quantity current;
    Quantity sensorCurrent;
};

// The farthest sensor is given the far-end voltage; no line runs beyond it, so the segment leading to it
// carries its current alone (0 + its current is that current, exactly).
template <class Quantity>
Node<Quantity> FarthestNode(const Quantity& farEnd, float power) {
    return {farEnd, Quantity{}, SensorCurrent(power, farEnd)};
}

// The current in the segment leading to a node: the line beyond it and the node's own sensor.
template <class Quantity>
Quantity SegmentCurrent(const Node<Quantity>& node) {
    return JoinedCurrent(node.current, node.sensorCurrent);
}

// The next node inwards from `node`, across the segment that leads to `node`, whose sensor draws `power`.
template <class Quantity>
Node<Quantity> NextNodeInward(const Node<Quantity>& node, const Quantity& ohmPerMetre,
                              const Quantity& segment, float power) {
    const Quantity current = SegmentCurrent(node);
    const Quantity voltage = NearEndVoltage(ohmPerMetre, segment, current, node.voltage);
    return {voltage, current, SensorCurrent(power, voltage)};
}

// The unit, across the segment leading to the nearest sensor: the current drawn from it and its voltage V0.
// It is the next node inwards without a sensor of its own.
template <class Quantity>
struct UnitEnd {
    Quantity current;
    Quantity supplyVoltage;
};
template <class Quantity>
UnitEnd<Quantity> AtUnit(const Node<Quantity>& nearest, const Quantity& ohmPerMetre,
                         const Quantity& segment) {
    const Quantity current = SegmentCurrent(nearest);
    return {current, NearEndVoltage(ohmPerMetre, segment, current, nearest.voltage)};
}

}  // namespace zelta::chain
