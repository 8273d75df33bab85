#pragma once
// The working arithmetic of both calculations. Every expression is evaluated in Extended (core/extended.h)
// and every working quantity is a float: StoreFloat is the one place where a result is rounded to 32 bits,
// Divide the one place where a quotient is formed. Faults are found by looking at the values, never through
// the floating-point environment, so they do not depend on the optimisation level, on traps being enabled or
// on the machine.

#include <cmath>

#include "core/errors.h"
#include "core/extended.h"

namespace zelta::detail {

// Rounds to nearest even. A value beyond the float range is an overflow, a NaN an invalid operation;
// a value too small for a float quietly becomes a denormal or zero.
inline float StoreFloat(Extended value) {
    const float stored = value.ToFloat();
    if (!std::isfinite(stored)) {  // one test on the way every store takes
        if (std::isnan(stored)) {
            throw EInvalidOp();
        }
        throw EOverflow();
    }
    return stored;
}

// x / 0 with x != 0 is a division by zero, 0 / 0 an invalid operation. The operands are stored floats, so
// they are never NaN; a quotient too large for a float is caught when it is stored.
inline Extended Divide(Extended numerator, Extended denominator) {
    if (denominator == Extended()) {
        if (numerator == Extended()) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return numerator / denominator;
}

// A float operand widened for an expression; spelled out so that no float sub-expression is ever evaluated in
// single precision.
inline Extended Wide(float value) {
    return Extended(value);
}

}  // namespace zelta::detail
