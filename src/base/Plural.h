#pragma once

#include <string_view>

namespace grumbleton {

/// Which of a language's forms a word takes after `count`: 0 is the form said of one, the others
/// follow in the order the language's texts keep them. `language` names a text folder ("en",
/// "ru", ...); an unknown one follows English.
///   en, de, ned, es, it: one (1), other.
///   fra: one (0 and 1), other.
///   ru: one (1, 21, 101 ...), few (2-4, 22-24 ...), many (0, 5-20, 25-30, 111 ...).
///   ch: one form for every count.
int pluralIndex(std::string_view language, long long count);

/// How many forms a word has in `language`: the number of values `pluralIndex` gives.
int pluralFormCount(std::string_view language);

} // namespace grumbleton
