/*
 * Builds one row of the board from a seat record, once, in init. The hero picture goes right of
 * the middle behind a mask and the portrait to the left edge; the name is then fitted into what is
 * left between them, so both sides are measured before it. Result, role and gold stand at fixed
 * shares of the background's size.
 */
#include "modes/pvp/GamePVPModeSettlementPlayerInfoSprite.h"

#include <algorithm>

#include <cstdlib>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/Nickname.h"
#include "data/PortraitTable.h"
#include "foundation/Build.h"
#include "modes/results/ResultBoard.h"

namespace grumbleton {
namespace {

/// The longest a nickname may be drawn, and the least room beside it.
constexpr float kNameWidth = 124;
constexpr float kNameMargin = 6;

} // namespace

bool GamePVPModeSettlementPlayerInfoSprite::init() {
    if (!Sprite::init() || getContentSize().width <= 0) {
        return false; // without its background picture
    }
    showPlayerPortraitAndNameInfo();
    return true;
}

void GamePVPModeSettlementPlayerInfoSprite::showPlayerPortraitAndNameInfo() {
    const Size size = getContentSize();
    Sprite* mask = Sprite::create("ui_Scoreboard_pvp_playerheromask.png");
    const float heroLeft = size.width / 2 + 65 - mask->getWidth() / 2;
    auto* window = ClippingNode::create(mask);
    window->setAlphaThreshold(0.5F);
    addNode(this, window, {size.width / 2 + 65, size.height / 2});
    if (const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(seat_.heroID)) {
        std::string name = hero->getHeroCardImageName();
        // The last 11 characters of the card's name give way to the small card's ending: a name of
        // 20 characters keeps its first 9. A name of 11 or fewer is used as it is.
        constexpr std::size_t kEnding = 11;
        name =
            name.size() > kEnding ? name.substr(0, name.size() - kEnding) + "cardsmall.png" : name;
        addSprite(window, name, {}, {.scale = 1.2F});
    }
    float nameLeft = 12;
    if (const PortraitInfo* portrait =
            gameData().portraits().getSinglePortraitInfoObject(seat_.portraitID)) {
        Sprite* face = addSprite(this, portrait->getImagePath(), {}, {.scale = 0.35F, .z = 1});
        // Half the scaled width is added so that the portrait's left edge, not its middle, lies at
        // 12.
        face->setPosition(12 + face->getContentSize().width * 0.35F / 2, size.height / 2);
        nameLeft =
            addSprite(this, "ui_frame_portrait_unlocked.png", face->getPosition(), {.scale = 0.7F})
                ->getBoundingBox()
                .maxX();
    }
    // Between the portrait and the hero: where its row puts it when it fits there, else nearer
    // the portrait.
    nameLeft += kNameMargin;
    const float nameRight = heroLeft - kNameMargin;
    auto* name = LabelTTF::create(
        getSpecifyLengthNickName(seat_.nickName, std::min(kNameWidth, nameRight - nameLeft)),
        "Arial", 18);
    name->setColor({253, 228, 135});
    const float half = name->getWidth() / 2;
    // The test also keeps clamp's lower bound below its upper one, which clamp requires. With a
    // row 300 wide, room from 80 to 190 and a name 80 wide, the wished 155 becomes 150; a name
    // that fills the room is centred at 135.
    const float x = nameRight - nameLeft > 2 * half
                        ? std::clamp(0.45F * size.width + 20, nameLeft + half, nameRight - half)
                        : (nameLeft + nameRight) / 2;
    addNode(this, name, {x, 0.75F * size.height}, {.z = 100});
    const char* badges[] = {"ui_Scoreboard_pvp_playerflee.png", "ui_Scoreboard_pvp_playerlose.png",
                            "ui_Scoreboard_pvp_playerwin.png"};
    // Results 0, 1 and 2 pick fled, lost and won; a larger value also takes the last picture
    // instead of reading past the array.
    addSprite(this, badges[std::min<std::size_t>(seat_.gameResult, 2)],
              {0.45F * size.width, 0.4F * size.height});
    addSprite(this, getRoleSpriteFrameNameAsRole(seat_.role),
              {0.91F * size.width, 0.34F * size.height}, {.scale = 0.2F});
    addSprite(this, "ui_icon_softcurrencybig.png", {0.75F * size.width, 0.9F * size.height},
              {.scale = 0.6F});
    addLabel(this, formatText("+ %d", seat_.rewardGold), {0.85F * size.width, 0.9F * size.height},
             {.font = kFontAmount, .scale = 0.6F});
}

} // namespace grumbleton
