/*
 * Builds the pieces from which the hero popups put their rows together: the card with its level
 * and name, the text on a locked slot, and the description at the bottom. A popup looks a
 * candidate up first, makes a card from the record, and later reads the id and level back from the
 * tapped card to ask for the description. Nothing is kept here between calls.
 */
#include "battle/panels/choices/HeroIcons.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "battle/BattleColors.h"
#include "battle/panels/choices/ChoiceParts.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {

const HeroCardInfo* findOfferedHero(int heroId) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    if (hero == nullptr) {
        logWarning("The game host named hero {}, which does not exist", heroId);
    }
    return hero;
}

// The icon comes back without a parent or a click callback; the caller has to give it both. The id
// and level stored in it are what a popup reads when it is tapped.
HeroSelectIcon* createHeroIcon(const HeroCardInfo& hero, std::string_view picture, int level) {
    constexpr int kNameZ = 15;
    auto* icon = HeroSelectIcon::create(picture, kChoiceItemPriority);
    icon->setHeroId(static_cast<int>(hero.getHeroCardID()));
    icon->setHeroLv(level);

    const float middle = icon->getWidth() / 2;
    Sprite* plate =
        addSprite(icon, "ui__frame_manual_hero_smallframe2b.png", {middle, 65}, {.scale = 0.75F});
    addLabel(plate, levelText(level), {plate->getWidth() / 2, 33},
             {.font = kFontAmount, .scale = 1.45F, .fitWidth = plate->getWidth()});
    addLabel(icon, hero.getHeroShortName(), {middle, icon->getHeight() + 7},
             {.scale = 1.05F, .fitWidth = icon->getWidth(), .z = kNameZ})
        ->allowLayout(engine::LayoutLicence::RunOut,
                      "the name stands on the tab of the card's frame, over the row's rim");
    return icon;
}

std::string heroFramePicture(GameHeroBottomFrameEnumValue frame) {
    return frame == GameHeroBottomFrameEnumValue::Special ? "ui__frame_manual_hero_smallframe2.png"
                                                          : "ui__frame_manual_hero_smallframe.png";
}

void addUnlockProgress(Node* slot, const ArrayList<int>& needed, int index, float drop) {
    const Point start = slot->getContentCenter() - Point{0, drop};
    const float width = slot->getWidth() - 30;
    const Node* caption = addLabel(slot, languageText().getHeroItemUnlock(), start,
                                   {.scale = 1.5F, .color = kWarningColor, .fitWidth = width});
    // An index outside the list leaves the caption alone on the slot, without a count.
    if (!needed.hasIndex(index)) {
        return;
    }
    const int owned = gameData().heroes().getAlreadyPurchaseHeroCountNumber();
    // The count moves down by the caption's height as drawn, with its scale included, plus 4, so
    // it keeps clear of the caption if fitting has made that smaller.
    addLabel(slot, fmt::format("{}/{}", owned, needed[index]),
             start - Point{0, caption->getBoundingBox().size.height + 4},
             {.font = kFontAmount, .scale = 1.25F, .color = kWarningColor, .fitWidth = width});
}

// The caller keeps the returned node and removes it before asking for the next description, or the
// two would lie on each other.
Node* addHeroDetails(Node* popup, int heroId, int level, int hp, int rage) {
    GameUiTip* tip = GameUiTip::createHeroTipForSelect(heroId, level, winWidth(), hp, rage);
    // The panel is a child of the tip, so it goes away with it, and z -1 puts it behind the tip's
    // own content.
    addPanel(tip, kDescriptionPicture, {winWidth() * 1.3F, 350}, {0, -20}, {.z = -1});
    return popup->addChildAt(tip, {winWidth() / 2 + 50, tip->getHeight() / 2 + 5}, 1);
}

} // namespace grumbleton
