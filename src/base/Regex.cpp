/*
 * Wraps PCRE2 so that a pattern is compiled once in the constructor and then used by `matches` and
 * `search`, which both go through `run`. The compiled code sits behind a shared pointer to const,
 * so copies of an expression share it, while each `run` allocates match data of its own. A pattern
 * that failed to compile leaves a null code pointer, which `run` turns into no match.
 */
#include "base/Regex.h"

// Must come before the include: pcre2.h maps its generic names to the 8-bit functions by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "base/Log.h"

namespace grumbleton {
namespace {

// An empty view may hold a null pointer, so a real address is passed in its place, with length 0.
PCRE2_SPTR bytesOf(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

} // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    auto compiled = std::make_shared<Compiled>();
    // PCRE2_DOLLAR_ENDONLY keeps `$` from matching before a final newline.
    compiled->code.reset(pcre2_compile(bytesOf(pattern), pattern.size(),
                                       PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY,
                                       &error, &errorOffset, nullptr));
    if (!compiled->code) {
        logError("the pattern \"{}\" is malformed at {}", pattern, errorOffset);
    }
    compiled_ = std::move(compiled);
}

bool Regex::matches(std::string_view subject) const {
    // Anchoring the end inside the matcher makes it try other alternatives: `a|ab` matches all of
    // "ab", where a plain search would stop at "a".
    const auto match = run(subject, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    return match && match->begin == 0 && match->end == subject.size();
}

std::optional<Regex::Match> Regex::search(std::string_view subject, std::size_t from) const {
    return run(subject, from, 0);
}

std::optional<Regex::Match> Regex::run(std::string_view subject, std::size_t from,
                                       unsigned options) const {
    const pcre2_code* code = compiled_->code.get();
    if (code == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const int found =
        pcre2_match(code, bytesOf(subject), subject.size(), from, options, data.get(), nullptr);
    // Negative results cover both no match and errors, such as an offset beyond the subject.
    if (found <= 0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
    Match match{offsets[0], offsets[1], {}};
    // Sized by the pattern's groups, not by those that took part: `(a)|(b)` on "a" gives `found` 2
    // but three entries, the last one empty.
    match.groups.resize(pcre2_get_ovector_count(data.get()));
    for (std::size_t group = 0; group < static_cast<std::size_t>(found); ++group) {
        const PCRE2_SIZE begin = offsets[2 * group];
        // A group skipped before a later one that matched has no offsets and stays an empty
        // string.
        if (begin != PCRE2_UNSET) {
            match.groups[group] = subject.substr(begin, offsets[2 * group + 1] - begin);
        }
    }
    return match;
}

} // namespace grumbleton
