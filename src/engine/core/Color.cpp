/*
 * Checks a pair of blend numbers against the named factors before casting them.
 */
#include "engine/core/Color.h"

namespace grumbleton::engine {

BlendFunc BlendFunc::fromNumbers(int source, int destination) {
    const auto isKnown = [](int number) {
        const auto factor = static_cast<BlendFactor>(number);
        // Accepts 0, 1 and the unbroken run 768..775. One bad number discards both: (770, 5) gives
        // kBlendNormal.
        return factor == BlendFactor::Zero || factor == BlendFactor::One ||
               (factor >= BlendFactor::SourceColor &&
                factor <= BlendFactor::OneMinusDestinationColor);
    };
    if (!isKnown(source) || !isKnown(destination)) {
        return kBlendNormal;
    }
    return {static_cast<BlendFactor>(source), static_cast<BlendFactor>(destination)};
}

} // namespace grumbleton::engine
