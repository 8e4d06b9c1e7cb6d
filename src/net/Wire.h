#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/ArrayList.h"

namespace grumbleton {

/// Runs a message's layout in either direction, so that each layout is written once.
///
/// A layout names its fields in wire order. A writing Wire appends them and never changes them; a
/// reading Wire fills them. Reading past the body's end, or writing a value that does not fit its
/// place, marks the Wire as failed; layouts need not check, as further steps are harmless.
class Wire {
public:
    /// A writer that appends to `output`.
    explicit Wire(std::vector<std::uint8_t>& output) : output_(&output) {}
    /// A reader of `body`.
    explicit Wire(std::span<const std::uint8_t> body) : input_(body) {}

    bool reading() const { return output_ == nullptr; }
    bool failed() const { return failed_; }
    void fail() { failed_ = true; }

    /// Fields in their usual form: big-endian numbers of their own width, flags and enumerations
    /// as one byte, texts with a 16-bit count, lists with an 8-bit count, and records by their
    /// `layout(Wire&, Record&)` overload.
    template <class... Fields>
    void operator()(Fields&... fields) {
        (field(fields), ...);
    }

    /// Fields that a later version appended to a layout. A body that ends before them, as from a
    /// peer that sends none, leaves them as they are; one that ends within them fails.
    template <class... Fields>
    void appended(Fields&... fields) {
        if (!reading() || !input_.empty()) {
            (field(fields), ...);
        }
    }

    /// A number that travels as `Carrier` although it is held in another type.
    template <class Carrier, class Value>
    void as(Value& value) {
        // A signed byte travels with its sign.
        auto number = static_cast<std::int64_t>(value); // NOLINT(bugprone-signed-char-misuse)
        if (!reading() && !std::in_range<Carrier>(number)) {
            fail();
        }
        auto raw = static_cast<std::uint32_t>(number);
        integer(raw, sizeof(Carrier));
        assign(value, static_cast<Value>(static_cast<Carrier>(raw)));
    }

    /// A number of which, by design, only the low eight bits travel.
    template <class Value>
    void lowByte(Value& value) {
        auto byte = static_cast<std::uint8_t>(value);
        field(byte);
        assign(value, static_cast<Value>(byte));
    }

    /// A real number that travels as a 16-bit count of tenths.
    void tenths(float& value);

    /// A byte that is sent as zero and ignored on arrival.
    void unusedByte();

    template <class Value>
    struct BitField {
        Value& value;
        unsigned width;
    };

    template <class Value>
    static BitField<Value> bits(Value& value, unsigned width) {
        return {value, width};
    }

    /// Bit fields that fill one `Carrier`, the most significant first.
    template <class Carrier, class... Values>
    void packed(BitField<Values>... parts) {
        std::uint32_t raw = 0;
        if (!reading()) {
            (pack(raw, static_cast<std::uint32_t>(parts.value), parts.width), ...);
        }
        integer(raw, sizeof(Carrier));
        unsigned shift = std::numeric_limits<Carrier>::digits;
        (assign(parts.value, static_cast<Values>(unpack(raw, shift, parts.width))), ...);
    }

    /// A text after a byte count of type `Count`.
    template <class Count>
    void text(std::string& value) {
        std::size_t length = value.size();
        as<Count>(length);
        characters(value, length);
    }

    /// A list after a count of type `Count`; `element(wire, item)` is the layout of one item.
    template <class Count = std::uint8_t, class Item, class Element>
    void list(ArrayList<Item>& items, Element element) {
        std::size_t count = items.size();
        as<Count>(count);
        elements(items, count, element);
    }

    template <class Count, class Item>
    void list(ArrayList<Item>& items) {
        list<Count>(items, usualForm);
    }

    /// Exactly `count` items and no count. A shorter list is sent padded with empty items.
    template <class Item>
    void fixedList(ArrayList<Item>& items, std::size_t count) {
        if (items.size() > count) {
            fail();
        }
        elements(items, count, usualForm);
        for (std::size_t sent = items.size(); sent < count && !failed_; ++sent) {
            Item padding{};
            field(padding);
        }
    }

    template <class Count, class Key>
    void set(std::set<Key>& keys) {
        std::size_t count = keys.size();
        as<Count>(count);
        if (!reading()) {
            for (Key key : keys) {
                field(key);
            }
            return;
        }
        for (; count > 0 && !failed_; --count) {
            Key key{};
            field(key);
            keys.insert(key);
        }
    }

    /// A map after a count; `entry(key, value)` is the layout of one entry. Of two received
    /// entries with the same key the later holds.
    template <class Count, class Key, class Value, class Entry>
    void map(std::map<Key, Value>& entries, Entry entry) {
        std::size_t count = entries.size();
        as<Count>(count);
        if (!reading()) {
            for (auto& [storedKey, value] : entries) {
                Key key = storedKey;
                entry(key, value);
            }
            return;
        }
        for (; count > 0 && !failed_; --count) {
            Key key{};
            Value value{};
            entry(key, value);
            entries.insert_or_assign(key, std::move(value));
        }
    }

    /// Sets a field that is worked out from what was read. Does nothing while writing.
    template <class Value>
    void assign(Value& target, std::type_identity_t<Value> value) const {
        if (reading()) {
            target = std::move(value);
        }
    }

private:
    static constexpr auto usualForm = [](auto& wire, auto& item) { wire(item); };

    template <class Value>
    void field(Value& value) {
        if constexpr (std::is_same_v<Value, bool> || std::is_enum_v<Value>) {
            as<std::uint8_t>(value);
        } else if constexpr (std::is_integral_v<Value>) {
            as<Value>(value);
        } else {
            layout(*this, value);
        }
    }

    template <class Item>
    void field(ArrayList<Item>& items) {
        list<std::uint8_t>(items);
    }

    void field(std::string& value) { text<std::uint16_t>(value); }
    void field(float& value);

    template <class Item, class Element>
    void elements(ArrayList<Item>& items, std::size_t count, Element element) {
        if (!reading()) {
            for (Item& item : items) {
                element(*this, item);
            }
            return;
        }
        for (; count > 0 && !failed_; --count) {
            Item item{};
            element(*this, item);
            items.add(std::move(item));
        }
    }

    void integer(std::uint32_t& value, std::size_t width);
    void characters(std::string& value, std::size_t length);
    std::span<const std::uint8_t> take(std::size_t length);
    void pack(std::uint32_t& raw, std::uint32_t value, unsigned width);
    static std::uint32_t unpack(std::uint32_t raw, unsigned& shift, unsigned width);

    std::vector<std::uint8_t>* output_ = nullptr;
    std::span<const std::uint8_t> input_;
    bool failed_ = false;
};

} // namespace grumbleton
