#pragma once
// A cable resistance or a segment length below zero describes no cable that can be laid: the pages refuse
// such an input with the input error box rather than answer for it. The typing filters keep the minus sign
// out, but a pasted text passes them. A zero written with a minus sign is zero, not negative.

namespace zelta::ui {

inline bool IsNegativeInput(long double converted) {
    return converted < 0.0L;
}

}  // namespace zelta::ui
