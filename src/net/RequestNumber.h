#pragma once

#include <cstdint>

namespace grumbleton {

/// A number for a request that must act once, chosen afresh for each and kept when the same request
/// is sent again after a lost reply. Never 0, which is no number: random, so that it is unlike the
/// one that the server last applied (but for one chance in four billion) whatever this device or
/// another has sent since. Main thread only.
std::uint32_t newRequestNumber();

} // namespace grumbleton
