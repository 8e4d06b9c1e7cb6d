#pragma once

#include "bake/core/BakeError.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton::bake {

/// One value of a YAML source with its place in the file: a text, a sequence or a map. Anchors,
/// merge keys and `each` series are already expanded. An accessor that meets the wrong kind of
/// value throws a BakeError that names the place.
class Source {
public:
    enum class Kind { Text, Sequence, Map };
    struct Entry;

    Source() = default;
    Source(Kind kind, Location where, std::string tag = {});
    Source(std::string text, Location where);

    /// Parses one YAML document. An empty document is an empty map, an empty value an empty text.
    static Source parse(const std::string& yaml, const std::string& fileName);

    Kind kind() const { return kind_; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isSequence() const { return kind_ == Kind::Sequence; }
    bool isMap() const { return kind_ == Kind::Map; }
    const Location& where() const { return where_; }
    /// An explicit tag such as "!list", or empty.
    const std::string& tag() const { return tag_; }

    const std::string& text() const;
    double number() const;
    int integer() const;
    /// [a, b], or one number for both.
    std::pair<double, double> pair() const;
    /// "true" or "false".
    bool flag() const;
    const std::vector<Source>& items() const;
    /// In source order.
    const std::vector<Entry>& entries() const;

    /// The value of a map's key, or null.
    const Source* find(std::string_view key) const;
    /// The value of a key that must be there.
    const Source& at(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;

    /// Fails on any other key, so that a misspelt one is not silently ignored.
    void allowKeys(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(const std::string& reason) const;

    /// The whole value as text, without places: equal values give equal texts. For job recipes.
    std::string canonical() const;

    void append(Source item);
    void append(std::string key, Source value);

private:
    void require(Kind kind) const;

    Kind kind_ = Kind::Text;
    Location where_;
    std::string tag_;
    std::string text_;
    std::vector<Source> items_;
    std::vector<Entry> entries_;
};

struct Source::Entry {
    std::string key;
    Source value;
};

} // namespace grumbleton::bake
