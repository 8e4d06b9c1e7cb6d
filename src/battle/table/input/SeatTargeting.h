#pragma once

#include "battle/table/TableComponent.h"
#include "battle/table/input/Targets.h"

namespace grumbleton {

/// Highlights the seats that can be aimed at, and says why the others cannot. The rules are in
/// Targets.h. Under auto-play no seat is offered.
class SeatTargeting : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// The number of seats on offer; nothing for a card that takes no chosen target.
    std::optional<int> cardTarget(CardId id);
    int specialTarget(SpecialTargetType type);
    const ArrayList<HeroLayer*>& selectableTargets() const { return selectable_; }
    /// Also removes the no-target box.
    void targetCancel();

    /// Tells the player that the lifted card has nobody to go to.
    void showNotCanPlayCard();

    SeatView viewOf(const HeroLayer& panel) const;

private:
    SeatViews livingSeats() const;
    void hideNotCanPlayCard();
    int offer(const TargetScan& scan);
    void showDisTargetIcon(const HeroLayer& panel, const std::vector<TargetTip>& reasons);

    ArrayList<HeroLayer*> selectable_;
    std::vector<WeakRef<Node>> prohibitIcons_;
    WeakRef<Node> noTargetBox_;
};

} // namespace grumbleton
