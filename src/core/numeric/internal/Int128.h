#pragma once

namespace dravelin {

// 128-bit integers hold every product of two CY counts and every scaled
// double mantissa exactly. `__extension__` tells a pedantic compiler that
// using the GCC/Clang built-in type here is deliberate.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

} // namespace dravelin
