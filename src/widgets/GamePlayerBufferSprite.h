#pragma once

#include <cstdint>
#include <string>

#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "model/ShopRecords.h"

namespace grumbleton {

/// A boost's time as its badge shows it: "2d", "23h" or "45m". A started hour counts as whole.
std::string boostTimeText(GameBufferCountdownInfo left);

/// The badge of one of the player's boosts, with the uses or the time that are left of it. It is a
/// tip button: see `setHoldForTip`.
class GamePlayerBufferSprite : public ZoomInOutButtonSprite {
public:
    /// As a number of uses, hours or minutes.
    static constexpr std::uint16_t kUnlimited = 0xFFFF;

    /// `listStyle` gives the shop's icons in place of the main menu's. Null when there is no icon.
    static GamePlayerBufferSprite* create(bool listStyle, AccordingTimesCountGameBufferInfo boost,
                                          int priority);
    static GamePlayerBufferSprite* create(bool listStyle, AccordingTimeCountGameBufferInfo boost,
                                          int priority);
    GamePlayerBufferSprite(std::string_view icon, bool listStyle, GameBufferMarkEnumType kind,
                           int priority);

    GameBufferMarkEnumType getCurrentGameBufferSpriteTypeEnum() const { return kind_; }

    /// Both first remove every child of the badge.
    void updateAccordingTimesCountGameBufferResidualTimes(std::uint32_t uses);
    void updateAccordingTimeCountGameBufferResidualTime(GameBufferCountdownInfo left);

    /// A badge has one of the two labels; the other is null, and its text empty.
    Label* getRealResidualTimesLabel() const { return usesLabel_.get(); }
    Label* getRealResidualTimeLabel() const { return timeLabel_.get(); }
    std::string getRealResidualTimesLabelString() const;
    std::string getRealResidualTimeLabelString() const;

private:
    void showUses(std::uint32_t uses, float badgeScale);
    void showTime(GameBufferCountdownInfo left, bool unlimited);
    Label* replaceLabel(const std::string& text, std::string_view font, float scale);

    bool listStyle_;
    GameBufferMarkEnumType kind_;
    WeakRef<Label> usesLabel_;
    WeakRef<Label> timeLabel_;
};

} // namespace grumbleton
