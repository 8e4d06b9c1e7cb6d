// Turns YAML into a Source in two passes: the first resolves merge keys, the second expands series.

#include "bake/core/Expression.h"
#include "bake/core/Source.h"

#include <yaml-cpp/yaml.h>

#include <map>
#include <set>

namespace grumbleton::bake {
namespace {

// Bounds the recursion of convert, which follows an alias as if its content were written out in
// place.
constexpr int kDeepestNesting = 64;
// combinations checks this before it builds the rounds.
constexpr std::size_t kLongestSeries = 100000;
constexpr std::string_view kMergeKey = "<<";
constexpr std::string_view kSeriesKey = "each";
constexpr std::string_view kSeriesBodyKey = "do";

using Variables = std::map<std::string, Source>;

Source convert(const YAML::Node& node, const Location& where, int depth);

Location locate(const YAML::Node& node, const Location& near) {
    // yaml-cpp counts lines from 0, messages count from 1. A null node takes the place of its
    // surroundings.
    return node.IsNull() ? near : Location{near.file, node.Mark().line + 1};
}

// Appends the keys that the map lacks. Keys already there win, so among several bases the earlier
// one wins: if [a, b] both set size, a's value is kept. A base that is a plain text fails in
// entries().
void inherit(Source& map, const Source& base) {
    if (base.isSequence()) {
        for (const Source& item : base.items()) {
            inherit(map, item);
        }
        return;
    }
    for (const auto& [key, value] : base.entries()) {
        if (map.find(key) == nullptr) {
            map.append(key, value);
        }
    }
}

void convertEntries(const YAML::Node& node, Source& map, int depth) {
    // Bases are applied after the loop, so the map's own keys win wherever the merge key stands.
    std::vector<Source> bases;
    std::set<std::string> keys;
    for (const auto& pair : node) {
        // A value is placed at its key: an alias would otherwise point at its anchor.
        const Location where = locate(pair.first, map.where());
        std::string key = convert(pair.first, where, depth).text();
        Source value = convert(pair.second, where, depth);
        // Equal keys that contain a variable are let through, because each may belong to a
        // different series and be filled with other names.
        if (key == kMergeKey) {
            bases.push_back(std::move(value));
        } else if (keys.insert(key).second || key.find("$(") != std::string::npos) {
            map.append(std::move(key), std::move(value));
        } else {
            throw BakeError(where, "duplicate key '" + key + "'");
        }
    }
    for (const Source& base : bases) {
        inherit(map, base);
    }
}

Source convert(const YAML::Node& node, const Location& where, int depth) {
    if (depth > kDeepestNesting) {
        throw BakeError(where, "nested too deeply; does an anchor contain itself?");
    }
    // Scalars carry no tag into the Source, and null becomes an empty text.
    if (!node.IsMap() && !node.IsSequence()) {
        return {node.IsNull() ? "" : node.Scalar(), where};
    }
    // The tags "?" and "!" only say that none was written.
    const std::string tag = node.Tag().size() > 1 ? node.Tag() : "";
    Source result(node.IsMap() ? Source::Kind::Map : Source::Kind::Sequence, where, tag);
    if (node.IsMap()) {
        convertEntries(node, result, depth + 1);
        return result;
    }
    for (const auto& item : node) {
        result.append(convert(item, locate(item, where), depth + 1));
    }
    return result;
}

std::string fill(const std::string& text, const Variables& variables, const Location& where) {
    // Outside a series there are no variables, and "$(" stays as written.
    if (variables.empty() || text.find("$(") == std::string::npos) {
        return text;
    }
    const Scope scope{[&](const std::string& name) -> std::optional<std::string> {
                          const auto found = variables.find(name);
                          // A sequence or a map cannot stand inside a text. expandText hands such
                          // a value over when the variable is the whole text.
                          if (found == variables.end() || !found->second.isText()) {
                              return std::nullopt;
                          }
                          return found->second.text();
                      },
                      nullptr};
    try {
        return substituteKnown(text, scope);
    } catch (const std::runtime_error& error) {
        throw BakeError(where, error.what());
    }
}

/// The values of one variable: a sequence, or a range such as 1..13.
std::vector<Source> valuesOf(const Source& values) {
    if (!values.isText()) {
        return values.items();
    }
    const std::string& range = values.text();
    const std::size_t dots = range.find("..");
    if (dots == std::string::npos) {
        values.fail("expected a sequence or a range such as 1..5");
    }
    // In 1..13 the dots are at index 1, so the parts are "1" and "13". A part that is no whole
    // number fails with the place of the range.
    const long first = Source(range.substr(0, dots), values.where()).integer();
    const long last = Source(range.substr(dots + 2), values.where()).integer();
    if (last - first > static_cast<long>(kLongestSeries)) {
        values.fail("the range is too long");
    }
    std::vector<Source> result;
    // A range that runs backwards, such as 3..1, gives no values and therefore no rounds.
    for (long value = first; value <= last; ++value) {
        result.emplace_back(std::to_string(value), values.where());
    }
    return result;
}

// Builds every combination by extending each round with each value of the next name, so the last
// name changes fastest: size [s, l] and n 1..2 give s1, s2, l1, l2. A name that also exists in
// `outer` is replaced for these rounds.
std::vector<Variables> combinations(const Source& series, const Variables& outer) {
    std::vector<Variables> rounds{outer};
    for (const auto& [name, values] : series.entries()) {
        const std::vector<Source> choices = valuesOf(values);
        // Tested before anything is copied: 1000 rounds times 200 values would make 200000.
        if (rounds.size() * choices.size() > kLongestSeries) {
            values.fail("the series is too long");
        }
        std::vector<Variables> longer;
        for (const Variables& round : rounds) {
            for (const Source& value : choices) {
                longer.emplace_back(round)[name] = value;
            }
        }
        rounds = std::move(longer);
    }
    return rounds;
}

/// Rows given as maps, or as sequences under a heading row of names.
std::vector<Variables> tableRows(const Source& series, const Variables& outer) {
    std::vector<Variables> rounds;
    const Source* heading = nullptr;
    for (const Source& row : series.items()) {
        if (row.isMap()) {
            Variables& round = rounds.emplace_back(outer);
            for (const auto& [name, value] : row.entries()) {
                round[name] = value;
            }
        } else if (heading == nullptr) {
            // The first row that is not a map names the columns and makes no round itself. The
            // pointer refers into `series`, which must outlive the loop unchanged.
            heading = &row;
        } else if (row.items().size() != heading->items().size()) {
            row.fail("the row's length differs from the heading's");
        } else {
            Variables& round = rounds.emplace_back(outer);
            for (std::size_t column = 0; column < row.items().size(); ++column) {
                // Under the heading [name, x], the row [hat, 3] sets name to hat and x to 3.
                // Variables from `outer` that the heading does not name stay visible.
                round[heading->items()[column].text()] = row.items()[column];
            }
        }
    }
    return rounds;
}

Source expand(const Source& source, const Variables& variables);

/// Hands over the value once, or once per round when it is a series.
void forEachRound(const Source& source, const Variables& variables,
                  const std::function<void(Source, const Variables&)>& take) {
    const Source* each = source.isMap() ? source.find(kSeriesKey) : nullptr;
    if (each == nullptr) {
        take(expand(source, variables), variables);
        return;
    }
    // The series is expanded with the outer variables first, so an inner range can depend on an
    // outer one, as in 1..$(n).
    const Source series = expand(*each, variables);
    const Source* body = source.find(kSeriesBodyKey);
    if (body != nullptr) {
        // With a body, only the body is handed on. Other keys beside it would be lost, so they are
        // refused.
        source.allowKeys({kSeriesKey, kSeriesBodyKey});
    }
    for (const Variables& round :
         series.isMap() ? combinations(series, variables) : tableRows(series, variables)) {
        if (body != nullptr) {
            // The body may be a series again. Its rounds then nest inside this one and all reach
            // the same `take`.
            forEachRound(*body, round, take);
        } else {
            // Without a body the map itself is repeated, and expand leaves out its series key.
            take(expand(source, round), round);
        }
    }
}

Source expandText(const Source& source, const Variables& variables) {
    const std::string& text = source.text();
    // A text that is just one variable becomes that variable's value, which may be a sequence or a
    // map. "$(icon)" has 7 characters, so substr(2, 4) yields icon. "$(a)-$(b)" yields "a)-$(b",
    // which finds no variable, and goes on to fill.
    if (text.starts_with("$(") && text.ends_with(')')) {
        const auto whole = variables.find(text.substr(2, text.size() - 3));
        if (whole != variables.end()) {
            return whole->second;
        }
    }
    return {fill(text, variables, source.where()), source.where()};
}

// Copies a value with its variables filled in. Children pass through forEachRound, so the results
// of a series are spliced into the surrounding sequence or map, and a series without rounds adds
// nothing.
Source expand(const Source& source, const Variables& variables) {
    if (source.isText()) {
        return expandText(source, variables);
    }
    Source result(source.kind(), source.where(), source.tag());
    if (source.isSequence()) {
        for (const Source& item : source.items()) {
            forEachRound(item, variables,
                         [&](Source value, const Variables&) { result.append(std::move(value)); });
        }
        return result;
    }
    for (const Source::Entry& entry : source.entries()) {
        if (entry.key == kSeriesKey) {
            continue;
        }
        forEachRound(entry.value, variables, [&](Source value, const Variables& round) {
            // The key is filled from the round, not from the outer variables: icon$(n) over 1..3
            // becomes icon1, icon2 and icon3.
            result.append(fill(entry.key, round, entry.value.where()), std::move(value));
        });
    }
    return result;
}

/// An anchor holder may use the variables of the series that borrow it, so it is never expanded.
Source withoutAnchorHolders(const Source& document) {
    if (!document.isMap()) {
        return document;
    }
    Source result(document.kind(), document.where(), document.tag());
    // convert has already copied the holders' contents to where they are borrowed, so dropping
    // them loses nothing. Only keys at the top level are tested for the leading dot.
    for (const auto& [key, value] : document.entries()) {
        if (!key.starts_with('.')) {
            result.append(key, value);
        }
    }
    return result;
}

} // namespace

Source Source::parse(const std::string& yaml, const std::string& fileName) {
    const Location start{fileName, 1};
    try {
        const YAML::Node document = YAML::Load(yaml);
        // The order matters: merges are resolved while the anchor holders are still there, the
        // holders go next, and only then are series expanded, starting with no variables.
        return document.IsNull() ? Source(Kind::Map, start)
                                 : expand(withoutAnchorHolders(convert(document, start, 0)), {});
    } catch (const YAML::Exception& error) {
        throw BakeError({fileName, error.mark.line + 1}, "malformed YAML: " + error.msg);
    }
}

} // namespace grumbleton::bake
