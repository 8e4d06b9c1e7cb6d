#pragma once

#include <cstddef>
#include <functional>

namespace grumbleton::bake {

/// Calls work(0) to work(count - 1) on all cores and returns when they are done. If calls throw,
/// the rest still run and one of the exceptions is passed on.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace grumbleton::bake
