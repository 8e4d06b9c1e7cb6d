/*
 * Lays out a small framed tip with a player's name, lordship and two lines of season results, one
 * for attacks and one for defences. Everything is built once in the constructor and positioned
 * from the fixed frame size. The order of creation matters, because the lordship icon is placed by
 * the width of the number, and the captions by the width of the first rate.
 */
#include "modes/threev3/Asynchronous3V3PlayerBattleLogInfoTipSprite.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

// Of the 3v3 screens' texts.
constexpr int kAttacksWon = 34;
constexpr int kDefencesWon = 35;
constexpr int kWinRate = 36;

constexpr float kLineScale = 1.5F;
constexpr float kNumberScale = 0.9F;
constexpr float kIconScale = 0.6F;
constexpr float kNameWidth = 560;
constexpr float kGap = 16;

const std::string& text(int index) {
    return languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[index];
}

} // namespace

float Asynchronous3V3PlayerBattleLogInfoTipSprite::rate(std::uint32_t wins, std::uint32_t games) {
    // The divisor is at least 1, so a season without games causes no division by zero. 3 wins in 4
    // games give 75.
    return static_cast<float>(wins) / static_cast<float>(std::max<std::uint32_t>(games, 1)) * 100;
}

Asynchronous3V3PlayerBattleLogInfoTipSprite::Asynchronous3V3PlayerBattleLogInfoTipSprite(
    const Asynchronous3V3PlayerGameInfo& info, const std::string& name, int lordshipNumber,
    int lordshipLevel)
    : NineSliceSprite("gameui_tips_frame.png") {
    setContentSize(kSize);
    const float width = kSize.width;
    const float height = kSize.height;

    auto* nameLabel = LabelTTF::create(name, "Arial", 30);
    nameLabel->setColor(kWhite);
    // Only a name wider than 560 is shrunk, to stay inside the frame's 600: one measuring 700 gets
    // a scale of 0.8, one of 300 keeps its size.
    if (nameLabel->getContentSize().width > kNameWidth) {
        nameLabel->setScale(kNameWidth / nameLabel->getContentSize().width);
    }
    const Point namePlace{width / 2, height - 8};
    addNode(this, nameLabel, namePlace, {.anchor = Point{0.5F, 1}});

    const Point numberPlace{namePlace.x + 12, namePlace.y - 49};
    ExLabelBMFont* number = addLabel(this, formatText("%u", lordshipNumber), numberPlace,
                                     {.font = kFontAmount, .scale = kNumberScale});
    // The level picks the image, while the number printed beside it is a separate value.
    const std::string icon = gameData().standing().lordshipImageName(lordshipLevel);
    Sprite* lordship = addSprite(this, icon, {}, {.scale = kIconScale});
    // The icon's right edge touches the number's left edge, both measured as scaled. With a number
    // 40 wide and an icon 100 wide, the centre lies at 312 - 18 - 30 = 264.
    lordship->setPosition({numberPlace.x - number->getContentSize().width * kNumberScale / 2 -
                               lordship->getContentSize().width * kIconScale / 2,
                           numberPlace.y});

    // Counters 8 to 11: the season's attacks and their wins, then its defences and theirs. The
    // rates stand in one column at the right, and a long caption shrinks to stay clear of it.
    const Point firstLine{60, height - 120};
    const float secondY = firstLine.y - 48;
    ExLabelBMFont* firstRate = addLabel(
        this,
        labelledText(text(kWinRate), percentText(rate(info.seasonAttackWins, info.seasonAttacks))),
        {width - 50, firstLine.y}, {.scale = kLineScale, .anchor = kAnchorRight});
    // The first rate is anchored at its right end, so its left end is known only once the label
    // exists. A rate 120 wide gives 550 - 180 = 370 for the column, which leaves the captions 370
    // - 60 - 16 = 294.
    const float rateColumn =
        firstRate->getPositionX() - firstRate->getContentSize().width * kLineScale;
    addLabel(this,
             labelledText(text(kWinRate),
                          percentText(rate(info.seasonDefenceWins, info.seasonDefences))),
             {rateColumn, secondY}, {.scale = kLineScale, .anchor = kAnchorLeft});
    const float captionWidth = rateColumn - firstLine.x - kGap;
    addLabel(this,
             labelledText(text(kAttacksWon),
                          formatText("%u/%u", info.seasonAttackWins, info.seasonAttacks)),
             firstLine, {.scale = kLineScale, .anchor = kAnchorLeft, .fitWidth = captionWidth});
    addLabel(this,
             labelledText(text(kDefencesWon),
                          formatText("%u/%u", info.seasonDefenceWins, info.seasonDefences)),
             {firstLine.x, secondY},
             {.scale = kLineScale, .anchor = kAnchorLeft, .fitWidth = captionWidth});
}

} // namespace grumbleton
