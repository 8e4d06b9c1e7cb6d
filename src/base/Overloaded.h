#pragma once

namespace grumbleton {

/// One visitor out of several lambdas, one for each alternative of a variant.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// Spelled out for compilers that do not deduce an aggregate's arguments.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace grumbleton
