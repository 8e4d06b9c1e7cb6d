#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton::bake {

/// What the names in an expression stand for. Every value is text; arithmetic reads it as a number.
struct Scope {
    using Arguments = std::vector<std::string>;

    std::function<std::optional<std::string>(const std::string& name)> variable;
    /// Functions beyond the built-in ones; may be empty.
    std::function<std::optional<std::string>(const std::string& name, const Arguments&)> function;
};

/// An expression used a variable or function that its scope lacks.
class UnknownName : public std::runtime_error {
public:
    explicit UnknownName(const std::string& name)
        : std::runtime_error("unknown name '" + name + "'") {}
};

/// Evaluates numbers, 'texts', variables, + - * / %, comparisons, `and`, `or`, `not`, if(test, a,
/// b), pick(index, first, second, ...), min, max, abs, floor, round, sin, cos (in degrees) and
/// noise(n), a repeatable value in [0, 1). A trailing ":02" pads a whole result with zeros. Throws
/// std::runtime_error on a malformed expression.
std::string evaluate(std::string_view expression, const Scope& scope);

/// Replaces each "$(expression)" in the text by its value.
std::string substitute(std::string_view text, const Scope& scope);

/// As substitute, but an expression with unknown names is kept for a later pass, with the known
/// variables filled in.
std::string substituteKnown(std::string_view text, const Scope& scope);

/// Everything but "", "0", "false" and "none".
bool isTrue(std::string_view value);

std::optional<double> parseNumber(std::string_view text);
/// Throws std::runtime_error when the text is no number.
double toNumber(std::string_view text);
/// At most six decimals, and none for a whole number.
std::string numberText(double value);

} // namespace grumbleton::bake
