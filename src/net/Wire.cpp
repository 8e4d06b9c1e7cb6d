/*
 * Converts single values to and from bytes for the templates in the header. Numbers pass through
 * integer and texts through characters, which append to output_ or draw on take.
 */
#include "net/Wire.h"

#include <bit>
#include <cmath>

namespace grumbleton {

void Wire::tenths(float& value) {
    // 2.34 is sent as 23 and arrives as 2.3. NaN fails both comparisons below, so it is never cast
    // to an integer.
    const float scaled = std::round(value * 10);
    const bool fits = scaled >= 0 && scaled <= std::numeric_limits<std::uint16_t>::max();
    if (!fits) {
        fail();
    }
    auto count = static_cast<std::uint16_t>(fits ? scaled : 0);
    field(count);
    assign(value, static_cast<float>(count) / 10);
}

void Wire::unusedByte() {
    std::uint8_t byte = 0;
    field(byte);
}

void Wire::field(float& value) {
    auto raw = std::bit_cast<std::uint32_t>(value);
    integer(raw, sizeof raw);
    assign(value, std::bit_cast<float>(raw));
}

void Wire::integer(std::uint32_t& value, std::size_t width) {
    if (reading()) {
        // A failed take gives no bytes, so the value ends as 0.
        value = 0;
        for (const std::uint8_t byte : take(width)) {
            value = (value << 8) | byte;
        }
        return;
    }
    for (std::size_t left = width; left > 0; --left) {
        output_->push_back(static_cast<std::uint8_t>(value >> (8 * (left - 1))));
    }
}

void Wire::characters(std::string& value, std::size_t length) {
    if (reading()) {
        const auto bytes = take(length);
        value.assign(bytes.begin(), bytes.end());
    } else {
        output_->insert(output_->end(), value.begin(), value.end());
    }
}

std::span<const std::uint8_t> Wire::take(std::size_t length) {
    // Once one read has failed, a shorter one must not pick up the bytes left over.
    if (failed_ || length > input_.size()) {
        fail();
        return {};
    }
    const auto taken = input_.first(length);
    input_ = input_.subspan(length);
    return taken;
}

void Wire::pack(std::uint32_t& raw, std::uint32_t value, unsigned width) {
    // A value too wide would spill into the field packed before it.
    if (value >> width != 0) {
        fail();
    }
    raw = (raw << width) | value;
}

std::uint32_t Wire::unpack(std::uint32_t raw, unsigned& shift, unsigned width) {
    // For widths 7 and 1 in a byte, shift goes from 8 to 1 to 0, so 11 yields 5 and 1.
    shift -= width;
    return (raw >> shift) & ((1U << width) - 1);
}

} // namespace grumbleton
