#pragma once

namespace grumbleton {

/// One visitor out of several lambdas, one for each alternative of a variant.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

} // namespace grumbleton
