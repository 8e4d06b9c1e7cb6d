#pragma once

#include <array>
#include <map>
#include <string>

#include "bake/core/Source.h"

namespace grumbleton::bake {

using Pair = std::array<double, 2>;

/// A key's value as [x, y]; a single number stands for both.
[[nodiscard]] Pair readPair(const Source& source, std::string_view key, Pair fallback);

/// A key's value, a palette name or six hexadecimal digits, as 0xRRGGBB.
[[nodiscard]] unsigned readColor(const Source& source, std::string_view key, unsigned fallback);

/// The six hexadecimal digits of a colour.
[[nodiscard]] std::string colorText(unsigned color);

/// A copy of a map without some keys.
[[nodiscard]] Source without(const Source& source, std::initializer_list<std::string_view> keys);

/// Named templates. A kind lists its `parameters` with their defaults, and the rest of it refers
/// to them as "$(expression)".
class Kinds {
public:
    /// Adds each entry of a map, which must outlive this object.
    void add(const Source& kinds);

    /// The kind that `use` names, filled in with the other keys of `use` as its arguments.
    /// `depth` counts the kinds that the use itself stands in.
    [[nodiscard]] Source instantiate(const Source& use, int depth) const;

private:
    std::map<std::string, const Source*> kinds_;
};

} // namespace grumbleton::bake
