/*
 * Checks the expression language used in content files and the expansion of merge keys and series
 * when a source is parsed. Expressions are compared by their resulting text, sources by their
 * canonical form.
 */
#include "bake/core/Expression.h"
#include "bake/core/Source.h"

#include <gtest/gtest.h>

namespace grumbleton::bake {
namespace {

// Knows only n, which is the text 7; other names are unknown.
const Scope kScope{[](const std::string& name) -> std::optional<std::string> {
                       return name == "n" ? std::optional<std::string>("7") : std::nullopt;
                   },
                   nullptr};

TEST(Expression, Evaluates) {
    // Some rules shown: 7 % 4 is padded to three digits, an empty text and 'none' count as false,
    // pick counts from 1, and the branch not taken is never worked out.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + n * 2 - 3 - 4", "8"},
        {"-(n + 1) / 16", "-0.5"},
        {"n % 4:03", "003"},
        {"n >= 7 and not n < 3", "1"},
        {"'' or 'none' or n", "7"},
        {"pick(n - 5, 'a', 'b')", "b"},
        {"max(2, n, 10)", "10"},
        {"cos(90)", "0"},
        {"if(n == 7, 'taken', unknown / 0)", "taken"},
    };
    for (const auto& [expression, value] : cases) {
        EXPECT_EQ(evaluate(expression, kScope), value) << expression;
    }
    for (const char* bad :
         {"", "1 +", "(1", "1 2", "n / 0", "'a' * 2", "pick(3, 1, 2)", "m", "'a"}) {
        EXPECT_THROW(evaluate(bad, kScope), std::runtime_error) << bad;
    }
}

TEST(Expression, KeepsWhatOnlyALaterPassCanWorkOut) {
    // A known name inside a kept expression becomes a quoted value, but the quoted 'n' is text and
    // stays.
    EXPECT_EQ(substituteKnown("$(n+1) $(w*n) $(mix('n', w))", kScope), "8 $(w*'7') $(mix('n', w))");
}

TEST(Source, ExpandsMergeKeysAndSeries) {
    const std::pair<const char*, const char*> cases[] = {
        {"{a: &x {p: 1, q: 2}, b: {<<: *x, q: 3}}", "{a: {p: 1, q: 2}, b: {q: 3, p: 1}}"},
        {"[0, {each: {a: 1..2, b: [x, y]}, do: $(a)$(b)}]", "[0, 1x, 1y, 2x, 2y]"},
        {"{k$(n:02): {each: [{n: 1}, {n: 12}], v: $(n*2)}}", "{k01: {v: 2}, k12: {v: 24}}"},
        {"[{each: [[id, list], [1, [a, b]]], id: $(id), list: $(list)}]",
         "[{id: 1, list: [a, b]}]"},
        {"[{each: {a: 1..2}, do: {each: {b: 1..$(a)}, do: $(a*10+b)}}]", "[11, 21, 22]"},
    };
    // In a series over several lists the last one runs fastest, and an inner range may use an
    // outer value.
    for (const auto& [written, meant] : cases) {
        EXPECT_EQ(Source::parse(written, "a").canonical(), Source::parse(meant, "b").canonical());
    }
}

} // namespace
} // namespace grumbleton::bake
