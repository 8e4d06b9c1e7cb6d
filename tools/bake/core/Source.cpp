/*
 * Gives checked access to one parsed value and its children. The accessors for contents pass
 * through require, which throws with the value's place when the kind is wrong. Those that take a
 * key go through find and so need a map. A fallback stands in for a missing key only: a value that
 * is there but malformed still fails.
 */
#include "bake/core/Source.h"

#include "bake/core/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace grumbleton::bake {

Source::Source(Kind kind, Location where, std::string tag)
    : kind_(kind), where_(std::move(where)), tag_(std::move(tag)) {}

Source::Source(std::string text, Location where)
    : where_(std::move(where)), text_(std::move(text)) {}

const std::string& Source::text() const {
    require(Kind::Text);
    return text_;
}

double Source::number() const {
    const auto value = parseNumber(text());
    if (!value) {
        fail("'" + text_ + "' is not a number");
    }
    return *value;
}

std::pair<double, double> Source::pair() const {
    if (isText()) {
        return {number(), number()};
    }
    if (items().size() != 2) {
        fail("expected two numbers");
    }
    return {items()[0].number(), items()[1].number()};
}

int Source::integer() const {
    const double value = number();
    // NaN differs from its own floor and so fails the first test. The second keeps the cast in
    // range; it also turns away -2147483648, whose absolute value exceeds the largest int.
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max()) {
        fail("'" + text_ + "' is not a whole number");
    }
    return static_cast<int>(value);
}

bool Source::flag() const {
    // text() has checked the kind, so text_ can be read directly afterwards.
    if (text() != "true" && text_ != "false") {
        fail("'" + text_ + "' is neither true nor false");
    }
    return text_ == "true";
}

const std::vector<Source>& Source::items() const {
    require(Kind::Sequence);
    return items_;
}

const std::vector<Source::Entry>& Source::entries() const {
    require(Kind::Map);
    return entries_;
}

const Source* Source::find(std::string_view key) const {
    // A linear search in which the first match wins. The pointer returned holds only until the map
    // is appended to.
    const auto entry = std::ranges::find(entries(), key, &Entry::key);
    return entry == entries_.end() ? nullptr : &entry->value;
}

const Source& Source::at(std::string_view key) const {
    const Source* value = find(key);
    if (value == nullptr) {
        fail(fmt::format("'{}' is missing", key));
    }
    return *value;
}

std::string Source::text(std::string_view key, std::string_view fallback) const {
    const Source* value = find(key);
    return value != nullptr ? value->text() : std::string(fallback);
}

double Source::number(std::string_view key, double fallback) const {
    const Source* value = find(key);
    return value != nullptr ? value->number() : fallback;
}

int Source::integer(std::string_view key, int fallback) const {
    const Source* value = find(key);
    return value != nullptr ? value->integer() : fallback;
}

bool Source::flag(std::string_view key, bool fallback) const {
    const Source* value = find(key);
    return value != nullptr ? value->flag() : fallback;
}

void Source::allowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : entries()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            // Blames the place of the unknown entry, not that of the whole map.
            value.fail(fmt::format("unknown key '{}' (known: {})", key, fmt::join(keys, ", ")));
        }
    }
}

void Source::fail(const std::string& reason) const {
    throw BakeError(where_, reason);
}

std::string Source::canonical() const {
    if (isText()) {
        // The length in front keeps neighbours apart: ab and c give 2:ab1:c, while a and bc give
        // 1:a2:bc.
        return fmt::format("{}:{}", text_.size(), text_);
    }
    std::string result = tag_ + (isMap() ? "{" : "[");
    for (const Source& item : items_) {
        result += item.canonical();
    }
    for (const auto& [key, value] : entries_) {
        // A map with a: 1 becomes {1:a1:1}. Entries keep their source order, so the same keys in
        // another order give another text.
        result += fmt::format("{}:{}{}", key.size(), key, value.canonical());
    }
    return result += '}';
}

void Source::append(Source item) {
    require(Kind::Sequence);
    items_.push_back(std::move(item));
}

void Source::append(std::string key, Source value) {
    // Adds the entry even when the key is already there; find would then return the earlier one.
    require(Kind::Map);
    entries_.push_back({std::move(key), std::move(value)});
}

void Source::require(Kind kind) const {
    // Indexed by Kind, so the names must stay in the order of its enumerators.
    constexpr const char* kKindNames[] = {"a single value", "a sequence", "a map"};
    if (kind_ != kind) {
        fail(fmt::format("expected {}, found {}", kKindNames[static_cast<int>(kind)],
                         kKindNames[static_cast<int>(kind_)]));
    }
}

} // namespace grumbleton::bake
