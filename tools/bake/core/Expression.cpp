/*
 * Computes the values of expressions and of "$(...)" passages within texts. replaceExpressions
 * finds the passages, and evaluate runs a fresh Evaluator over each one. Its rules call one
 * another from the loosest binding, disjunction, down to primary, and share position_, the place
 * reached in the text. Values travel between the rules as text and become numbers just for
 * arithmetic, ordering and numeric functions. Branches that do not count are still parsed, with
 * skipping_ set, because position_ must move past them.
 */
#include "bake/core/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

namespace grumbleton::bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

bool isNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

std::string truthText(bool value) {
    return value ? "1" : "0";
}

double noise(double seed) {
    // The seed counts in thousandths, so 1.0001 and 1.0002 give the same value. The unsigned
    // arithmetic may wrap, and the remainder limits results to steps of 0.0001, up to 0.9999.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) % 10000) / 10000;
}

// Returns nullopt for a name it does not know, which lets call() turn to the scope. Taking
// arguments.front() relies on call() having parsed at least one argument.
std::optional<std::string> callBuiltIn(const std::string& name, const Scope::Arguments& arguments) {
    static const std::map<std::string, double (*)(double)> kUnary = {
        {"abs", [](double value) { return std::abs(value); }},
        {"floor", [](double value) { return std::floor(value); }},
        {"round", [](double value) { return std::round(value); }},
        {"sin", [](double value) { return std::sin(value * kRadiansPerDegree); }},
        {"cos", [](double value) { return std::cos(value * kRadiansPerDegree); }},
        {"noise", noise},
    };
    if (const auto unary = kUnary.find(name); unary != kUnary.end()) {
        return numberText(unary->second(toNumber(arguments.front())));
    }
    if (name == "min") {
        // Compares as numbers but returns the chosen argument's own text: min(1.50, 2) gives
        // "1.50".
        return std::ranges::min(arguments, {}, toNumber);
    }
    if (name == "max") {
        return std::ranges::max(arguments, {}, toNumber);
    }
    if (name == "pick") {
        const double index = toNumber(arguments.front());
        // The index is itself argument 0, so choices run from 1 to size - 1: pick(2, 'a', 'b') has
        // three arguments and returns 'b'. A fractional index is cut, so 1.9 picks the first
        // choice.
        if (index < 1 || index >= static_cast<double>(arguments.size())) {
            throw std::runtime_error("pick has no choice number " + arguments.front());
        }
        return arguments[static_cast<std::size_t>(index)];
    }
    return std::nullopt;
}

/// Evaluates while it parses, by recursive descent.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : text_(text), scope_(scope) {}

    std::string whole() {
        std::string value = disjunction();
        if (accept(":")) {
            const auto width = static_cast<int>(toNumber(primary()));
            // The value is rounded to a whole number before padding: "7:03" gives "007" and
            // "2.6:02" gives "03".
            value = fmt::format("{:0{}}", std::llround(toNumber(value)), width);
        }
        skipSpaces();
        // Text left over means that no rule could use it, as with the second comparison in "1 < 2
        // < 3".
        if (position_ != text_.size()) {
            fail();
        }
        return value;
    }

private:
    [[noreturn]] void fail() const {
        throw std::runtime_error(fmt::format("malformed expression '{}'", text_));
    }

    void skipSpaces() {
        position_ = std::min(text_.find_first_not_of(" \n", position_), text_.size());
    }

    bool accept(std::string_view token) {
        skipSpaces();
        const std::size_t end = position_ + token.size();
        // A word such as "or" must not be followed by a name character, or the start of "order"
        // would be taken for an operator.
        if (!text_.substr(position_).starts_with(token) ||
            (isNameCharacter(token.back()) && end < text_.size() && isNameCharacter(text_[end]))) {
            return false;
        }
        position_ = end;
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) {
            fail();
        }
    }

    double number(const std::string& value) const { return skipping_ ? 1 : toNumber(value); }

    /// `a or b` is the first true value, so it also supplies defaults.
    std::string disjunction() {
        std::string value = conjunction();
        while (accept("or")) {
            const bool settled = isTrue(value);
            // The result is an operand, not a truth value: "0 or 5" gives "5", and when neither is
            // true the last one remains.
            std::string other = skipIf(settled, &Evaluator::conjunction);
            value = settled ? value : other;
        }
        return value;
    }

    std::string conjunction() {
        std::string value = comparison();
        while (accept("and")) {
            const bool left = isTrue(value);
            // A skipped operand can still yield a true text, such as a literal 1, so the left side
            // has to be tested as well.
            value = truthText(isTrue(skipIf(!left, &Evaluator::comparison)) && left);
        }
        return value;
    }

    std::string comparison() {
        if (accept("not")) {
            // Takes a whole comparison as its operand, so "not a == b" means "not (a == b)".
            return truthText(!isTrue(comparison()));
        }
        const std::string left = sum();
        if (accept("==")) {
            // Equality compares texts, not numbers: "1.0 == 1" is false, but "1.0 + 0 == 1" is
            // true because the sum is written as "1".
            return truthText(left == sum());
        }
        if (accept("!=")) {
            return truthText(left != sum());
        }
        // The two-character operators are tried first. Otherwise "<" would match the start of "<="
        // and leave a "=" that no operand can begin with.
        if (accept("<=")) {
            return truthText(number(left) <= number(sum()));
        }
        if (accept(">=")) {
            return truthText(number(left) >= number(sum()));
        }
        if (accept("<")) {
            return truthText(number(left) < number(sum()));
        }
        if (accept(">")) {
            return truthText(number(left) > number(sum()));
        }
        return left;
    }

    // The loop groups from the left, so 10 - 3 - 2 is 5.
    std::string sum() {
        std::string value = product();
        while (true) {
            if (accept("+")) {
                value = numberText(number(value) + number(product()));
            } else if (accept("-")) {
                value = numberText(number(value) - number(product()));
            } else {
                return value;
            }
        }
    }

    // Each step passes through numberText and is rounded to six decimals: 1 / 3 * 3 becomes
    // 0.333333 * 3 and gives "0.999999".
    std::string product() {
        std::string value = primary();
        while (true) {
            if (accept("*")) {
                value = numberText(number(value) * number(primary()));
            } else if (accept("/")) {
                value = numberText(number(value) / divisor());
            } else if (accept("%")) {
                // The remainder takes the sign of the left side: -7 % 3 is -1.
                value = numberText(std::fmod(number(value), divisor()));
            } else {
                return value;
            }
        }
    }

    double divisor() {
        const double value = number(primary());
        if (value == 0) {
            throw std::runtime_error(fmt::format("division by zero in '{}'", text_));
        }
        return value;
    }

    std::string primary() {
        if (accept("-")) {
            return numberText(-number(primary()));
        }
        if (accept("(")) {
            std::string value = disjunction();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // Blanks inside the quotes are kept, since accept skips blanks before a token and not
            // after it. The text ends at the next quote, as there is no escape.
            std::string value = takeWhile([](char character) { return character != '\''; });
            expect("'");
            return value;
        }
        // The full stop serves both decimals and dotted names, so "a.b" is looked up as one name.
        const std::string word = takeWhile(
            [](char character) { return isNameCharacter(character) || character == '.'; });
        if (word.empty()) {
            fail();
        }
        if (word.front() == '.' || std::isdigit(static_cast<unsigned char>(word.front())) != 0) {
            // The literal keeps its spelling and is not checked here. A word such as "3x" fails
            // once something reads it as a number.
            return word;
        }
        if (accept("(")) {
            // if is not an ordinary function because call() evaluates all its arguments, while
            // choice() leaves the branch not taken without lookups or calls.
            return word == "if" ? choice() : call(word);
        }
        return skipping_ ? "" : known(word, scope_.variable(word));
    }

    std::string choice() {
        const bool test = isTrue(disjunction());
        expect(",");
        std::string first = skipIf(!test, &Evaluator::disjunction);
        expect(",");
        std::string second = skipIf(test, &Evaluator::disjunction);
        expect(")");
        return test ? first : second;
    }

    std::string call(const std::string& name) {
        Scope::Arguments arguments;
        do {
            arguments.push_back(disjunction());
        } while (accept(","));
        expect(")");
        if (skipping_) {
            return "";
        }
        // Built-in functions come first, so a scope cannot replace one by offering the same name.
        auto value = callBuiltIn(name, arguments);
        if (!value && scope_.function) {
            value = scope_.function(name, arguments);
        }
        return known(name, std::move(value));
    }

    static std::string known(const std::string& name, std::optional<std::string> value) {
        if (!value) {
            throw UnknownName(name);
        }
        return std::move(*value);
    }

    /// Parses a branch; when its value will not be used, nothing in it is looked up or called.
    std::string skipIf(bool unused, std::string (Evaluator::*rule)()) {
        const bool before = skipping_;
        // Once an outer branch is skipped, everything nested in it stays skipped, even a branch
        // that its own test would choose.
        skipping_ = before || unused;
        std::string value = (this->*rule)();
        skipping_ = before;
        return value;
    }

    std::string takeWhile(bool (*belongs)(char)) {
        const std::size_t start = position_;
        while (position_ < text_.size() && belongs(text_[position_])) {
            ++position_;
        }
        return std::string(text_.substr(start, position_ - start));
    }

    std::string_view text_;
    const Scope& scope_;
    std::size_t position_ = 0;
    bool skipping_ = false;
};

std::string replaceExpressions(std::string_view text,
                               const std::function<std::string(std::string_view)>& valueOf) {
    std::string result;
    for (auto start = text.find("$("); start != std::string_view::npos; start = text.find("$(")) {
        std::size_t end = start + 2;
        for (int depth = 1; depth > 0; ++end) {
            if (end == text.size()) {
                throw std::runtime_error(fmt::format(
                    "unclosed '{}' (inside {{ }} or [ ], quote a text that holds commas)",
                    text.substr(start, 40)));
            }
            // Counting the depth lets calls stand inside: in "x$(f(1))y" the first ")" brings it
            // from 2 to 1 and the second to 0. The loop leaves end just after that one, so the
            // expression is "f(1)".
            depth += static_cast<int>(text[end] == '(') - static_cast<int>(text[end] == ')');
        }
        result += text.substr(0, start);
        // The value goes straight to the result and is not searched again, so a "$(" within it
        // stays as it is.
        result += valueOf(text.substr(start + 2, end - start - 3));
        text.remove_prefix(end);
    }
    return result += text;
}

std::string fillKnownVariables(std::string_view expression, const Scope& scope) {
    std::string result;
    while (!expression.empty()) {
        // A token is a run of name characters, a quoted text with its quotes, or a single other
        // character. An unclosed quote takes the rest.
        auto length = static_cast<std::size_t>(
            std::ranges::find_if_not(expression, isNameCharacter) - expression.begin());
        if (expression.front() == '\'') {
            length = std::min(expression.find('\'', 1), expression.size() - 1) + 1;
        }
        const std::string token(expression.substr(0, std::max<std::size_t>(length, 1)));
        expression.remove_prefix(token.size());
        // A word directly before "(" names a function and is not looked up as a variable.
        const auto value = expression.starts_with('(') ? std::nullopt : scope.variable(token);
        // Quoting keeps the value one operand when the text is evaluated later, whatever
        // characters it has. Since numbers are texts too, "w * x" with w = 40 and x unknown
        // becomes "'40' * x" and still multiplies.
        result += value ? "'" + *value + "'" : token;
    }
    return result;
}

} // namespace

std::string evaluate(std::string_view expression, const Scope& scope) {
    return Evaluator(expression, scope).whole();
}

std::string substitute(std::string_view text, const Scope& scope) {
    return replaceExpressions(
        text, [&](std::string_view expression) { return evaluate(expression, scope); });
}

std::string substituteKnown(std::string_view text, const Scope& scope) {
    return replaceExpressions(text, [&](std::string_view expression) {
        try {
            return evaluate(expression, scope);
        } catch (const UnknownName&) {
            return "$(" + fillKnownVariables(expression, scope) + ")";
        }
    });
}

bool isTrue(std::string_view value) {
    // The test is on the text: a computed zero is written "0" and is false, but a literal "0.0" is
    // true.
    return !value.empty() && value != "0" && value != "false" && value != "none";
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so "12px" and "" fail. from_chars also reads "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double toNumber(std::string_view text) {
    const auto value = parseNumber(text);
    if (!value) {
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    }
    return *value;
}

// Rounding hides binary remainders, so 0.1 + 0.2 comes out as "0.3". A result nearer to zero than
// half a millionth becomes "0".
std::string numberText(double value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.15g}", std::round(value * 1e6) / 1e6 + 0.0);
}

} // namespace grumbleton::bake
