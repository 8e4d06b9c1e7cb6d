#pragma once

#include "battle/panels/seat/SeatPart.h"

namespace grumbleton {

/// Shows whose turn it is and how long they have: the glow round the seat and its time bar. The
/// living local player has a large bar above the hand, everyone else a small one with a label.
class SeatPhase : public SeatPart {
public:
    explicit SeatPhase(HeroLayer& panel);

    void createProgressAnimate(GamePhase phase);
    void createProcessPlant();
    /// Replaces a bar that is still running, which then never times out.
    void createProgressBar(int seconds, GamePhase phase);
    void removeProgressBar();
    void setOutLumia(ColorType color);
    void removeGlow() { removeAndForget(glow_); }

    /// The parents of the large and of the small bar. The seat arrangement adds both.
    Node* progressLayer() const { return progressLayer_; }
    Node* progressHolder() const { return progressHolder_; }
    Sprite* glow() const { return glow_; }

private:
    bool isLarge() const { return isLocal() && panel().getIsSelfAlive(); }
    void placeBar(Sprite* sprite) const;

    Ref<Node> progressLayer_;
    Ref<Node> progressHolder_;
    WeakRef<Sprite> glow_;
    WeakRef<Node> label_;
    WeakRef<Sprite> frame_;
    WeakRef<ProgressTimer> bar_;
};

/// Whether a seat takes time over the phase, and so shows a bar.
constexpr bool isTimedPhase(GamePhase phase) {
    return phase == GamePhasePlay || phase == GamePhaseDiscard || phase == GamePhaseInactive ||
           phase == kPhaseChoosing;
}

} // namespace grumbleton
