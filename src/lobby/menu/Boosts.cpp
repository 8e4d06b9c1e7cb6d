/*
 * Adds bought games or days to a player's boosts and puts the state of a boost into words for its
 * tip. addBoost() reads the held amount, adds to it under a cap and writes it back.
 * createBoostTip() takes title and text from wordsFor(), which picks them by the icon's kind. The
 * times of timed boosts and of the membership are worded by boostDurationText(), whose mark for an
 * unlimited time is the value that the cap keeps sums away from.
 */
#include "lobby/menu/Boosts.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "widgets/GamePlayerBufferSprite.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

using Kind = GameBufferMarkEnumType;

constexpr std::uint32_t kHoursPerDay = 24;
constexpr const char* kUnknownTime = "----";

// The values are indexes into the list of duration formats, so their order has to match that list.
enum DurationFormat { kDays, kDaysAndHours, kHours, kMinutes };
constexpr int kGoldTitle = 2;
constexpr int kExperienceTitle = 4;
constexpr int kMembershipTextBase = 5;

// Stops one short of kUnlimited, since a sum that reached it would be shown as an unknown time.
// The addition runs in 64 bits, so a large amount cannot wrap before it is cut.
std::uint16_t limitedSum(std::uint16_t held, std::uint64_t added) {
    return static_cast<std::uint16_t>(
        std::min<std::uint64_t>(held + added, GamePlayerBufferSprite::kUnlimited - 1));
}

std::string timeLeftOf(Kind kind) {
    const auto boost = playerInfo().getSingleAccordingTimeCountGameBufferInfoIntoArray(kind);
    return boostDurationText(boost.hoursLeft, boost.minutesLeft);
}

std::string membershipText() {
    const std::uint32_t minutes = playerInfo().getPlayerCurrentMembershipSurplusTime();
    const int kind = static_cast<int>(playerInfo().getPlayerCurrentMembershipEnumValue());
    // The membership's enum value is the offset from the base: value 1 reads text 6. Until the
    // player's data has come from the server, dashes stand in for the time.
    return formatText(languageText().getShopMainLayerTextContentInfo()[kMembershipTextBase + kind],
                      gameData().getMarkWhetherGotPlayerInfoFromServerFlag()
                          ? boostDurationText(minutes / 60, minutes % 60)
                          : kUnknownTime);
}

std::string firstWinText(const GamePlayerBufferSprite& icon) {
    const GameBufferCountdownInfo wait = playerInfo().getDailyFirstWinCountdown();
    // No wait left means that the win can be had now; otherwise the icon's own countdown text is
    // used.
    if (wait.hours == 0 && wait.minutes == 0) {
        return languageText().getManyPeopleGameGetGoldEveryDayOneTimes();
    }
    return formatText(languageText().getManyPeopleGameGetGoldCooling(),
                      icon.getRealResidualTimeLabelString());
}

struct BoostWords {
    std::string title;
    std::string text;
};

BoostWords wordsFor(const GamePlayerBufferSprite& icon) {
    const GameManualLanguageTextInfo& texts = languageText();
    const TextList& titles = texts.getGamePVPModeSettlementLayerProgressBarTipInfo();
    const std::string uses = icon.getRealResidualTimesLabelString();
    // Boosts counted in games take their number from the icon, timed ones from the player's
    // record. The kinds with an empty title make createBoostTip() draw the frame itself.
    switch (const Kind kind = icon.getCurrentGameBufferSpriteTypeEnum()) {
    case Kind::DoubleExperienceGames:
        return {titles[kExperienceTitle],
                formatText(texts.getManyPeopleGameGetExpRemianTimes(), uses)};
    case Kind::DoubleGoldGames:
        return {titles[kGoldTitle], formatText(texts.getManyPeopleGameGetGoldRemianTimes(), uses)};
    case Kind::DoubleExperienceTime:
        return {titles[kExperienceTitle],
                formatText(texts.getManyPeopleGameGetExpDeathDate(), timeLeftOf(kind))};
    case Kind::DoubleGoldTime:
        return {titles[kGoldTitle],
                formatText(texts.getManyPeopleGameGetGoldDeathDate(), timeLeftOf(kind))};
    case Kind::DailyFirstWin:
        return {"", firstWinText(icon)};
    case Kind::Membership:
        return {"", membershipText()};
    default:
        return {};
    }
}

} // namespace

void addBoost(PlayerInfo& player, GameBufferMarkEnumType kind, std::uint32_t amount) {
    if (lastsGames(kind)) {
        const auto held = player.getSingleAccordingTimesCountGameBufferInfoIntoArray(kind);
        player.setSingleAccordingTimesCountGameBufferInfoIntoArray(
            {kind, limitedSum(held.usesLeft, amount)});
    } else if (lastsTime(kind)) {
        const auto held = player.getSingleAccordingTimeCountGameBufferInfoIntoArray(kind);
        // The amount is in days and the record in hours. Two days added to 5 hours 30 minutes give
        // 53 hours, and the 30 minutes are kept.
        player.setSingleAccordingTimeCountGameBufferInfoIntoArray(
            {kind, limitedSum(held.hoursLeft, std::uint64_t{amount} * kHoursPerDay),
             held.minutesLeft});
    }
}

std::string boostDurationText(std::uint32_t hours, std::uint32_t minutes) {
    // Tested before the rounding below, which would turn the mark into an ordinary number of
    // hours.
    if (hours == GamePlayerBufferSprite::kUnlimited) {
        return kUnknownTime;
    }
    const TextList& formats = languageText().getMainLayerGameBufferTimeTipTxt();
    if (hours == 0) {
        return formatText(formats[kMinutes], minutes);
    }
    // 23 hours 30 minutes count as 24 and read as one day; 25 hours 10 minutes count as 26 and
    // read as one day and two hours.
    const std::uint32_t started = hours + (minutes > 0 ? 1 : 0);
    // Whole days come first, so that 48 hours do not read as two days and zero hours. Zero cannot
    // get here, as it was answered in minutes above.
    if (started % kHoursPerDay == 0) {
        return formatText(formats[kDays], started / kHoursPerDay);
    }
    if (started > kHoursPerDay) {
        return formatText(formats[kDaysAndHours], started / kHoursPerDay, started % kHoursPerDay);
    }
    return formatText(formats[kHours], started);
}

Node* createBoostTip(const GamePlayerBufferSprite& icon) {
    const BoostWords words = wordsFor(icon);
    GameUiTip* tip = GameUiTip::createCustomizeTip(words.title, "", {{"", words.text}}, 530);
    // Without a title the box would have no frame, and its words would be lost in the tavern.
    if (words.title.empty()) {
        tip->showFrameAroundRows();
    }
    return tip;
}

} // namespace grumbleton
