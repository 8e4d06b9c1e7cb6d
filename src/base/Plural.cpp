/*
 * Sorts languages into plural rules and applies the rule to the size of the count. pluralIndex and
 * pluralFormCount both branch on it, so a new rule needs a case in each, with every index below
 * the form count.
 */
#include "base/Plural.h"

namespace grumbleton {
namespace {

enum class Rule { OneOther, ZeroOneOther, OneFewMany, Single };

Rule ruleOf(std::string_view language) {
    if (language == "fra") {
        return Rule::ZeroOneOther;
    }
    if (language == "ru") {
        return Rule::OneFewMany;
    }
    if (language == "ch") {
        return Rule::Single;
    }
    return Rule::OneOther;
}

} // namespace

int pluralIndex(std::string_view language, long long count) {
    // The sign is dropped in unsigned arithmetic, because negating the lowest long long would
    // overflow.
    const unsigned long long n = count < 0 ? 0ULL - static_cast<unsigned long long>(count)
                                           : static_cast<unsigned long long>(count);
    switch (ruleOf(language)) {
    case Rule::ZeroOneOther:
        return n <= 1 ? 0 : 1;
    case Rule::OneFewMany: {
        const unsigned long long ones = n % 10;
        const unsigned long long tens = n % 100 / 10;
        // The teens go first: 112 has tens 1 and gives 2, while 22, with the same last digit, goes
        // on to give 1.
        if (tens == 1) {
            return 2;
        }
        return ones == 1 ? 0 : ones >= 2 && ones <= 4 ? 1 : 2;
    }
    case Rule::Single:
        return 0;
    case Rule::OneOther:
        break;
    }
    return n == 1 ? 0 : 1;
}

int pluralFormCount(std::string_view language) {
    switch (ruleOf(language)) {
    case Rule::OneFewMany:
        return 3;
    case Rule::Single:
        return 1;
    case Rule::OneOther:
    case Rule::ZeroOneOther:
        break;
    }
    return 2;
}

} // namespace grumbleton
