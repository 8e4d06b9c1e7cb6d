/*
 * Shows a boost as an icon with one text on it, either the uses that are left or the time. A
 * `create` overload picks the icon name from the boost's kind, checks that such a sprite frame is
 * loaded, and then fills in the text. The two update methods run through the same `showUses` and
 * `showTime`, and both of these end in `replaceLabel`, which clears the badge before it writes.
 * The kind and the icon stay as they were at creation; an update changes only the text.
 */
#include "widgets/GamePlayerBufferSprite.h"

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr const char* kUnlimitedText = "----";
constexpr int kHoursPerDay = 24;
constexpr float kSmallLabel = 0.8F;

// The number is padded to three digits, so 27 gives "ui_icon_goods027.png" in the list style and
// "shop_currency_goods027_buff.png" otherwise.
std::string goodsIcon(int number, bool listStyle) {
    return listStyle ? fmt::format("ui_icon_goods{:03}.png", number)
                     : fmt::format("shop_currency_goods{:03}_buff.png", number);
}

// The first-win picture is the same in both styles. The membership picture follows the player's
// level at the moment of the call, so a badge made earlier keeps its old one. A kind that is not
// named here falls through to goods 26.
std::string timedIcon(GameBufferMarkEnumType kind, bool listStyle) {
    if (kind == GameBufferMarkEnumType::DailyFirstWin) {
        return "shop_currency_first_buff.png";
    }
    if (kind == GameBufferMarkEnumType::Membership) {
        const auto level = static_cast<int>(playerInfo().getPlayerCurrentMembershipEnumValue());
        return listStyle ? fmt::format("ui_icon_member0{}medium.png", level)
                         : fmt::format("shop_member_0{}_buff.png", level);
    }
    return goodsIcon(kind == GameBufferMarkEnumType::DoubleExperienceTime ? 28 : 26, listStyle);
}

} // namespace

// Whole days are counted after the hours are rounded up, and the rest is dropped: 23 h 10 min
// becomes 24 hours and so one day, while 47 h 0 min is also one day. Below an hour the minutes are
// shown, and with nothing left the "be ready" text.
std::string boostTimeText(GameBufferCountdownInfo left) {
    if (left.hours == 0) {
        return left.minutes == 0 ? languageText().getBeReadyTxt()
                                 : shortTimeText(TimeUnit::Minutes, left.minutes);
    }
    const int hours = left.hours + (left.minutes > 0 ? 1 : 0);
    return hours >= kHoursPerDay ? shortTimeText(TimeUnit::Days, hours / kHoursPerDay)
                                 : shortTimeText(TimeUnit::Hours, hours);
}

GamePlayerBufferSprite* GamePlayerBufferSprite::create(bool listStyle,
                                                       AccordingTimesCountGameBufferInfo boost,
                                                       int priority) {
    const bool experience = boost.kind == GameBufferMarkEnumType::DoubleExperienceGames;
    const std::string icon = goodsIcon(experience ? 27 : 25, listStyle);
    // The frame is looked up before the badge is made, because the constructor hands the icon's
    // name straight to the button. Callers must be ready for null.
    if (SpriteFrameCache::shared().findSpriteFrame(icon) == nullptr) {
        return nullptr;
    }
    auto* badge = make<GamePlayerBufferSprite>(icon, listStyle, boost.kind, priority);
    badge->showUses(boost.usesLeft, 1.2F);
    return badge;
}

GamePlayerBufferSprite* GamePlayerBufferSprite::create(bool listStyle,
                                                       AccordingTimeCountGameBufferInfo boost,
                                                       int priority) {
    const std::string icon = timedIcon(boost.kind, listStyle);
    if (SpriteFrameCache::shared().findSpriteFrame(icon) == nullptr) {
        return nullptr;
    }
    auto* badge = make<GamePlayerBufferSprite>(icon, listStyle, boost.kind, priority);
    badge->showTime({boost.hoursLeft, boost.minutesLeft}, boost.hoursLeft == kUnlimited);
    return badge;
}

GamePlayerBufferSprite::GamePlayerBufferSprite(std::string_view icon, bool listStyle,
                                               GameBufferMarkEnumType kind, int priority)
    : ZoomInOutButtonSprite(icon, priority, true, true), listStyle_(listStyle), kind_(kind) {
    setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
}

void GamePlayerBufferSprite::updateAccordingTimesCountGameBufferResidualTimes(std::uint32_t uses) {
    showUses(uses, 1);
}

void GamePlayerBufferSprite::updateAccordingTimeCountGameBufferResidualTime(
    GameBufferCountdownInfo left) {
    showTime(left, left.hours == kUnlimited && left.minutes == kUnlimited);
}

// `badgeScale` counts only outside the list style, which has a fixed small size. 65535 uses are
// shown as "----" and not as a number.
void GamePlayerBufferSprite::showUses(std::uint32_t uses, float badgeScale) {
    const std::string text = uses == kUnlimited ? kUnlimitedText : std::to_string(uses);
    usesLabel_ = listStyle_ ? replaceLabel(text, kFontAmount, kSmallLabel)
                            : replaceLabel(text, kFontCaption, badgeScale);
}

void GamePlayerBufferSprite::showTime(GameBufferCountdownInfo left, bool unlimited) {
    timeLabel_ =
        replaceLabel(unlimited ? kUnlimitedText : boostTimeText(left), kFontAmount, kSmallLabel);
}

// Both references are dropped here and the caller stores the new label in one of them, which is
// what keeps the other null. Other children put on the badge are lost too.
Label* GamePlayerBufferSprite::replaceLabel(const std::string& text, std::string_view font,
                                            float scale) {
    removeAllChildren();
    usesLabel_.reset();
    timeLabel_.reset();
    Label* label =
        addLabel(this, text, {}, {.font = font, .scale = scale, .fitWidth = getWidth() + 4});
    // The middle is lowered by half the label's height: a label 20 high gets y 14, one 30 high
    // gets y 9.
    label->setPosition(getWidth() / 2, 24 - label->getHeight() / 2);
    return label;
}

std::string GamePlayerBufferSprite::getRealResidualTimesLabelString() const {
    return usesLabel_ ? usesLabel_->getString() : std::string();
}

std::string GamePlayerBufferSprite::getRealResidualTimeLabelString() const {
    return timeLabel_ ? timeLabel_->getString() : std::string();
}

} // namespace grumbleton
