#pragma once

// What the targets that feed a scene the messages of a server share: a stage that is built once,
// as libFuzzer starts, and messages of any kind that a server sends, made from the input.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/Catalogue.h"
#include "net/Codec.h"
#include "net/TelegramBase.h"

namespace grumbleton::fuzz {

/// Every kind of message that a server sends and a scene hears by its notice name.
inline std::vector<TELE_DETAIL_TYPE> noticedServerTypes() {
    std::vector<TELE_DETAIL_TYPE> types;
    for (const CatalogueEntry& entry : catalogue()) {
        if (entry.sender == Sender::Server && entry.create != nullptr &&
            !entry.noticeName.empty()) {
            types.push_back(entry.type);
        }
    }
    return types;
}

inline TELE_DETAIL_TYPE oneOf(FuzzedDataProvider& input,
                              const std::vector<TELE_DETAIL_TYPE>& types) {
    return types[input.ConsumeIntegralInRange<std::size_t>(0, types.size() - 1)];
}

/// A body for a message's layout: small values in the main, some of any value, and one time in
/// sixteen up to 2,048 bytes rather than 48. Past the input's bytes the fields read as zero, so
/// that counts, texts and lists end there.
inline Bytes bodyFromInput(FuzzedDataProvider& input) {
    const bool wild = input.ConsumeIntegralInRange<int>(0, 15) == 0;
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, wild ? 2048 : 48);
    Bytes bytes;
    for (std::size_t index = 0; index < length && input.remaining_bytes() > 0; ++index) {
        bytes.push_back(input.ConsumeIntegralInRange<int>(0, 3) == 0
                            ? input.ConsumeIntegral<std::uint8_t>()
                            : input.ConsumeIntegralInRange<std::uint8_t>(0, 4));
    }
    bytes.resize(bytes.size() + 256, 0);
    return bytes;
}

/// A body taken whole from the front of the input, its length from the two bytes at its end, low
/// byte first: so a seed is a real message's body, the bytes of the choices that follow, and that
/// length. Taken before anything else, it leaves the rest of the input to those choices.
inline Bytes wholeBodyFromInput(FuzzedDataProvider& input) {
    return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 0xFFFF));
}

/// `type` as a server sends it, its body read from the input; null where the type has no message
/// of its own, or where its layout refuses the body, as the connection would drop it.
inline std::unique_ptr<TelegramBase> messageFromInput(TELE_DETAIL_TYPE type,
                                                      FuzzedDataProvider& input) {
    std::unique_ptr<TelegramBase> message = createMessage(Sender::Server, type);
    if (message == nullptr || !message->read_data_from_recvstream(bodyFromInput(input))) {
        return nullptr;
    }
    return message;
}

/// The target's one stage, built at the first call.
template <typename Stage>
Stage& stageOf() {
    static Stage stage;
    return stage;
}

} // namespace grumbleton::fuzz

/// The entry points of a target whose `Stage` is built as libFuzzer starts, and whose
/// `int feed(Stage&, FuzzedDataProvider&)` plays each input on it.
#define GRUMBLETON_FEED_TARGET(Stage, feed)                                             \
    extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {              \
        grumbleton::fuzz::stageOf<Stage>();                                             \
        return 0;                                                                       \
    }                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        FuzzedDataProvider input(data, size);                                           \
        return feed(grumbleton::fuzz::stageOf<Stage>(), input);                         \
    }
