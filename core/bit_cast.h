#pragma once
// The bits of a value read as another type of the same size: std::bit_cast, which the C++ library of
// emscripten (libc++ 13) does not have yet.

#include <cstring>
#include <type_traits>

namespace zelta {

template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace zelta
