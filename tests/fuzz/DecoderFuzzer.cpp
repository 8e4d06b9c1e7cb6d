// Feeds arbitrary bytes to the decoders of both directions. Besides not crashing, whatever decodes
// must encode again, and those bytes must come back unchanged from a second trip.

#include "FuzzChecks.h"
#include "net/Codec.h"

namespace {

using namespace grumbleton;

using fuzz::require;

void check(Sender sender, std::span<const std::uint8_t> frame) {
    const auto message = decodeFrame(sender, frame);
    if (!message) {
        return;
    }
    const auto encoded = encodeFrame(*message);
    require(encoded.has_value());
    const auto again = decodeFrame(sender, *encoded);
    require(again != nullptr);
    require(encodeFrame(*again) == encoded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span input(data, size);
    check(Sender::Client, input);
    check(Sender::Server, input);

    // Random bytes rarely make a consistent header, so the input is also read as a catalogue row,
    // an error byte and a body.
    constexpr std::size_t kPrefix = 2;
    if (size < kPrefix || size - kPrefix > TelegramBase::kMaxBodyLength) {
        return 0;
    }
    const CatalogueEntry& entry = catalogue()[input[0] % catalogue().size()];
    const auto body = input.subspan(kPrefix);
    const auto header = TelegramBase(entry.type).make_header_stream_tosend(body.size());
    Bytes frame(header.begin(), header.end());
    frame.back() = input[1];
    frame.insert(frame.end(), body.begin(), body.end());
    check(entry.sender, frame);
    return 0;
}
