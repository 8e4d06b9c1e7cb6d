/*
 * Fills a column with the portraits of the heroes who are practising or have finished, each with a
 * caption for its state. showPractisingHeroes empties the column, picks the heroes from the game
 * data and stacks them upwards, then returns how many it placed. Nothing is kept between calls, so
 * a change of state shows after the next call.
 */
#include "modes/academy/PractisingHeroes.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"
#include "lobby/menu/MenuButtons.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr int kNeverSold = 999;
constexpr int kFinishedText = 38;
constexpr int kPractisingText = 39;

Node* createPracticingHeroSprite(const HeroCardInfo& hero) {
    const std::string face = skinPicture(hero.getHeroDefaultSkinID(), SkinPicture::Small);
    auto* picture = TouchSprite::create(face, kFurniturePriority, true);
    // The sprite itself is invisible and serves as the touch area; its children draw the portrait,
    // so its opacity must not cascade to them.
    picture->setOpacity(0);
    picture->setTouchRectScale(1.2F);
    picture->setScale(1.2F);
    // Must come before the centre is taken: a picture 100 wide now counts as 120, which puts the
    // centre at 60.
    picture->setContentSize({picture->getWidth() * 1.2F, picture->getHeight() * 1.2F});
    const Point middle = picture->getContentCenter();

    auto* window =
        ClippingNode::create(Sprite::create("ui_mainmenu_heroesPractice_mask.png"), 0.5F);
    addSprite(window, face, {});
    picture->addChildAt(window, middle + Point{4, 15});
    addSprite(picture, "ui_mainmenu_heroesPractice_mask2.png", middle + Point{20, 15},
              {.scale = 0.85F, .z = 255});
    return picture;
}

void addStatus(Node* picture, bool finished) {
    const TextList& texts = languageText().getGameAcademyHeroPracticeLayerTextInfo();
    Node* label = addLabel(picture, texts[finished ? kFinishedText : kPractisingText], {},
                           {.scale = 1.4F,
                            .color = finished ? Color{101, 248, 69} : Color{255, 210, 51},
                            .anchor = {0, 0.5F},
                            .z = 255});
    // Half the scaled height is added so that the caption's lower edge rests at 12: a height of 20
    // gives 12 + 14 = 26.
    label->setPosition(16, 12 + label->getHeight() * label->getScale() / 2);
    label->allowLayout(engine::LayoutLicence::RunOut,
                       "a caption on the wall under the portrait, wider than its touch area");
}

} // namespace

int showPractisingHeroes(Node& column) {
    column.removeAllChildren();
    int count = 0;
    for (const HeroCardInfo* hero : gameData().heroes().getAllHeroDetailInfo()) {
        const HeroPracticeStatusInfo status = hero->getCurrentHeroWhetherPracticeStatusFlag();
        const bool finished = status == HeroPracticeStatusInfo::Finished;
        if (!hero->getHeroBoughtStatus() ||
            hero->getHeroPurchaseCountRequireValue() == kNeverSold ||
            (status != HeroPracticeStatusInfo::Practising && !finished)) {
            continue;
        }
        Node* picture = createPracticingHeroSprite(*hero);
        const float height = picture->getHeight();
        // Counts placed portraits, so skipped heroes leave no gap. With a height of 120 the step
        // is 158.4: in a window 640 high the first stands at y 140, the second at 298.4.
        const float rise = static_cast<float>(count++) * 1.32F * height;
        column.addChildAt(picture,
                          {picture->getWidth() / 2 + 5, winHeight() / 2 - 60 - height + rise});
        addStatus(picture, finished);
    }
    return count;
}

} // namespace grumbleton
