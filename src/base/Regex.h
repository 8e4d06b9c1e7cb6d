#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton {

/// A Perl-style regular expression over UTF-8. A malformed pattern is logged and matches nothing;
/// malformed parts of a subject match nothing. One expression may serve several threads.
class Regex {
public:
    struct Match {
        std::size_t begin = 0; ///< Byte offsets into the subject.
        std::size_t end = 0;
        std::vector<std::string> groups; ///< Group 0 is the whole match.
    };

    explicit Regex(std::string_view pattern);

    /// Whether the whole subject matches.
    bool matches(std::string_view subject) const;

    /// The first match at or after a byte offset.
    std::optional<Match> search(std::string_view subject, std::size_t from = 0) const;

private:
    struct Compiled;

    std::optional<Match> run(std::string_view subject, std::size_t from, unsigned options) const;

    std::shared_ptr<const Compiled> compiled_;
};

} // namespace grumbleton
