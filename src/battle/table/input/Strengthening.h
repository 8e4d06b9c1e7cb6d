#pragma once

#include "model/Card.h"

namespace grumbleton {

/// Which of the cards that are being marked playable may also be played strengthened. None may
/// while the local seat has no rage.
struct Strengthening {
    enum class Rule { Never, Always, EachCard, AsKind };

    Rule rule = Rule::Never;
    CARDDETAILTYPE kind = ANYCARD;

    static constexpr Strengthening never() { return {}; }
    static constexpr Strengthening always() { return {Rule::Always}; }
    /// By each card's own kind.
    static constexpr Strengthening eachCard() { return {Rule::EachCard}; }
    /// When the local hero may strengthen the kind that the cards are played as.
    static constexpr Strengthening as(CARDDETAILTYPE kind) { return {Rule::AsKind, kind}; }
};

} // namespace grumbleton
