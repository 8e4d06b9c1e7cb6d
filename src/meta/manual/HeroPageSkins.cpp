// The skins tab of the hero page: the row of skin tiles, and the box that sells or puts on the
// chosen skin.

#include "meta/manual/GameManualSingleHeroInfoLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/manual/HeroCardSkinSprite.h"
#include "meta/manual/HeroPageLayout.h"
#include "meta/manual/ManualTexts.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using namespace manualText;
using namespace heroPageLayout;

} // namespace

// Opens the skins tab. The panel is shown before the info box is filled, because building it is
// what picks the first selectedSkin_. A bought hero then gets the box for that skin, and an
// unbought one gets the hero's own price box. A bought hero with no selected tile leaves the box
// as it was.
void GameManualSingleHeroInfoLayer::onResponseHeroSkinBtnClickedEnd() {
    report(kSkinsTabOperation);
    shownTab_ = Tab::Skins;
    // Bound by reference so that the panel built below lands in the slot of panels_ and later
    // visits reuse it.
    Ref<Node>& panel = panels_[static_cast<int>(Tab::Skins)];
    if (!panel) {
        panel = buildSkinsPanel();
    }
    showPanel(panel);
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    if (hero->getHeroBoughtStatus() && selectedSkin_) {
        showCurrentHeroSkinHaveStatusSchematicView(
            static_cast<std::uint16_t>(selectedSkin_->getHeroCardSkinInfo()->getHeroSkinID()));
    } else if (!hero->getHeroBoughtStatus()) {
        showCurrentHeroBuyStatusSchematicView();
    }
}

// Lays the tiles out from left to right and wraps them in a horizontal scroll view. As side
// effects it fills skinTiles_, points selectedSkin_ at the skin in use and sets skinsView_, on
// which the selecting and sliding methods depend.
Node* GameManualSingleHeroInfoLayer::buildSkinsPanel() {
    HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    Node* row = Node::create();
    float x = 10;
    for (HeroSkinInfo* skin : hero->getCurrentHeroSkinInfo()) {
        auto* tile = HeroCardSkinSprite::create(skin);
        tile->registerHeroSkinButtonClicked(
            {this, &GameManualSingleHeroInfoLayer::
                       onHeroSkinButtonClickedEndOnGameManualSingleHeroInfoLayer});
        // x is the left edge of the next tile, while the tile is placed by its middle. With a
        // scaled width of 100 the first tile sits at 10 + 50 = 60, x moves to 115 and the second
        // sits at 165.
        const float width = tile->getWidth() * kSkinTileScale;
        addNode(row, tile, {x + width / 2, 128}, {.scale = kSkinTileScale});
        x += width + 5;
        tile->updateHeroSkinNameLabelByHeroSkinStatus(heroId_);
        const bool inUse = skin->getHeroSkinID() == hero->getHeroDefaultSkinID();
        tile->setDefaultSkinFlagDisplay(inUse);
        if (!hero->getHeroBoughtStatus()) {
            tile->setCurrentSpriteGrayWhenHeroNotBought(true);
        }
        // The match is by hero level, not by skin id, so two skins that need the same level would
        // both carry the mark.
        const bool isNew = std::ranges::any_of(fresh_.elements(), [&](const Unlock& entry) {
            return entry.unlockKind == HERO_LEVEL_UNLOCK_SKIN &&
                   entry.unlockValue == skin->getHeroSkinBuyNeedHeroLevel();
        });
        if (isNew) {
            addSprite(tile, "ui_icon_push_exclamation.png",
                      {tile->getWidth() * 0.18F, tile->getHeight() * 0.8F},
                      {.scale = 0.55F, .z = kTopZ, .tag = kMarkTag});
        }
        if (inUse) {
            selectedSkin_ = tile;
        }
        skinTiles_.emplace_back(tile);
    }
    auto* view = ExtScrollView::create(Size{860, 200}, row, kControlPriority);
    view->setDirection(ScrollDirection::Horizontal);
    // The content is at least as wide as the view. Five tiles of 150 end at x = 785 and still give
    // 860, while six end at 940 and give 950.
    view->setContentSize({std::max(x + 10, 860.0F), 200});
    view->setPosition({centreX() - 432, 76});
    skinsView_ = view;
    return view;
}

void GameManualSingleHeroInfoLayer::onHeroSkinButtonClickedEndOnGameManualSingleHeroInfoLayer(
    Node* tile) {
    // While enlarged_ is set, taps on tiles do nothing, not even play the sound.
    if (enlarged_) {
        return;
    }
    if (auto* skin = dynamic_cast<HeroCardSkinSprite*>(tile)) {
        playSound(sounds::kSelection);
        selectSkin(skin);
    }
}

// Shared by a tap on a tile and by the slide to a given skin. It changes what the page shows, not
// the hero's default skin id, so the flag here follows the selection until
// handleHeroCardSkinSettedSucceedOnGameManualSingleHeroInfoLayer sets it again from the hero's
// data.
void GameManualSingleHeroInfoLayer::selectSkin(HeroCardSkinSprite* tile) {
    selectedSkin_ = tile;
    // The mark doubles as the record that the skin is still new. Once it is removed, later
    // selections of this tile skip dropNewUnlock.
    if (Node* mark = tile->getChildByTag(kMarkTag)) {
        mark->removeFromParent();
        dropNewUnlock(HERO_LEVEL_UNLOCK_SKIN,
                      tile->getHeroCardSkinInfo()->getHeroSkinBuyNeedHeroLevel(), Tab::Skins);
    }
    for (const WeakRef<HeroCardSkinSprite>& other : skinTiles_) {
        other->setDefaultSkinFlagDisplay(other.get() == tile);
    }
    const auto skinId = static_cast<std::uint16_t>(tile->getHeroCardSkinInfo()->getHeroSkinID());
    holdLargePicture(skinId);
    picture_->setPicture(skinPicture(skinId, SkinPicture::Large));
    // For an unbought hero the box keeps its present content, so looking through the skins does
    // not replace the offer to buy the hero.
    if (getCurrentSelectedHeroCardInfo()->getHeroBoughtStatus()) {
        showCurrentHeroSkinHaveStatusSchematicView(skinId);
    }
}

void GameManualSingleHeroInfoLayer::setSpecifiedHeroSkinSlideToScreenCenter(std::uint16_t skinId) {
    const auto found =
        std::ranges::find_if(skinTiles_, [&](const WeakRef<HeroCardSkinSprite>& tile) {
            return tile->getHeroCardSkinInfo()->getHeroSkinID() == skinId;
        });
    // With no matching tile or no view, nothing changes, the selection included.
    if (found == skinTiles_.end() || !skinsView_) {
        return;
    }
    selectSkin(found->get());
    const float view = 860;
    const float content = skinsView_->getContainer()->getContentSize().width;
    const float x = (*found)->getPositionX();
    // Centres the tile, but stops at both ends of the row. With content 1200 wide, a tile at 600
    // gives 430 - 600 = -170. One at 100 is held at 0, and one at 1000 is held at 860 - 1200 =
    // -340.
    float offset = view / 2 - x;
    if (x < view / 2) {
        offset = 0;
    } else if (content - x < view / 2) {
        offset = view - content;
    }
    // Longer slides take longer: no offset gives 0.3, and -340 of 1200 gives about 0.385. The
    // content is at least 860 wide, so the division is defined and the result stays below 0.6.
    skinsView_->setContentOffsetInDuration({offset, 0}, (std::abs(offset) / content + 1) * 0.3F);
}

void GameManualSingleHeroInfoLayer::holdLargePicture(std::uint32_t skinId) {
    const HeroSkinInfo* skin = gameData().heroes().getHeroSingleSkinInfo(skinId);
    if (skin == nullptr) {
        return;
    }
    const std::string sheet = largePictureSheet(*skin);
    // A sheet needed right now leaves the waiting list, so loadNextLargePicture does not add it a
    // second time.
    std::erase(largePicturesToCome_, sheet);
    largePictures_.add(sheet);
}

void GameManualSingleHeroInfoLayer::loadNextLargePicture() {
    // The flag flips on each call and its old value decides, so only every other call gets past
    // this line. That spreads the loading of sheets over more frames.
    if (std::exchange(skipsThisFrame_, !skipsThisFrame_)) {
        return;
    }
    // The schedule ends itself on the first working call that finds nothing left to add.
    if (largePicturesToCome_.empty()) {
        unschedule(&GameManualSingleHeroInfoLayer::loadNextLargePicture);
        return;
    }
    largePictures_.add(largePicturesToCome_.front());
    largePicturesToCome_.erase(largePicturesToCome_.begin());
}

// The two pictures have different sources: the large one follows skinId, the one on the tab
// follows the hero's default skin. Callers that change the default must store it in the hero's
// data first, or the tab keeps the former skin.
void GameManualSingleHeroInfoLayer::createHeroCardHDImageSprite(std::uint16_t skinId) {
    holdLargePicture(skinId);
    if (picture_) {
        picture_->setPicture(skinPicture(skinId, SkinPicture::Large));
    }
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    if (skinsTabPicture_) {
        skinsTabPicture_->setPicture(skinPicture(hero->getHeroDefaultSkinID(), SkinPicture::Tower));
        fitInto(skinsTabPicture_.get(), tabButton(Tab::Skins)->getWidth() * 0.72F);
    }
}

void GameManualSingleHeroInfoLayer::showCurrentHeroSkinHaveStatusSchematicView(
    std::uint16_t skinId) {
    const HeroSkinInfo* skin = gameData().heroes().getHeroSingleSkinInfo(skinId);
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    if (skin == nullptr) {
        return;
    }
    // Cleared only after the lookup has succeeded, so an unknown id leaves the box untouched. Each
    // of the branches below then fills an empty box.
    clearInfoBox(true);
    const std::string& name = skin->getHeroSkinName();
    if (!skin->getHeroSkinBoughtStatus()) {
        if (skin->getGameHeroSkinGotWayEnumType() != HeroSkinGotWayEnumType::Purchase) {
            addInfoText(skin->getHeroSkinNotBuyReasonInfo(), 20);
            return;
        }
        // Reaching the level exactly is enough: a skin that needs level 5 is open at 5 and locked
        // at 4. The price button is added in both cases, and the text names the level when it is
        // locked.
        const bool open =
            hero->getCurrentHeroPracticeLevel() >= skin->getHeroSkinBuyNeedHeroLevel();
        addPriceButton(infoBox_, skin->getHeroSkinGameCurrencyType(), skin->getHeroSkinCoinPrice(),
                       open,
                       {this,
                        [this] {
                            // Has to come before the callback: the purchase handler asks the page
                            // for the bought type to tell a skin from a hero.
                            boughtType_ = PlayerBoughtType::HeroSkin;
                            if (callbacks_.buySkin && selectedSkin_) {
                                callbacks_.buySkin(selectedSkin_.get());
                            }
                        }},
                       95);
        addInfoText(open ? formatText(manualTextAt(kTalentBuy), name)
                         : formatText(manualTextAt(kTalentLocked), name,
                                      skin->getHeroSkinBuyNeedHeroLevel()),
                    185);
        return;
    }
    const bool inUse = skin->getHeroSkinID() == hero->getHeroDefaultSkinID();
    const ClickableButtonLabelStyle caption{
        .text = inUse ? languageText().getUIStringManualHeroHeroSkinInUse()
                      : languageText().getUIStringManualHeroSeletct(),
        .scale = 1.5F};
    auto* button = ClickableButtonSprite::create(
        inUse ? "ui_button_buyskin_normal.png" : "ui_button_useskin_normal.png", caption, "",
        kControlPriority, true, true);
    // The skin in use gets a grey button that takes no touch, so the player cannot ask for the
    // skin already worn.
    button->setIsCanTouch(!inUse);
    button->setIsShowGray(inUse);
    // The tile is read from selectedSkin_ at the moment of the click, not fixed when the button is
    // made, and a tile that has gone by then sends nothing.
    button->setOnClick({this, [this] {
                            playSound(sounds::kButton);
                            if (callbacks_.changeSkin && selectedSkin_) {
                                callbacks_.changeSkin(selectedSkin_.get());
                            }
                        }});
    addNode(infoBox_.get(), button, {95, infoBox_->getHeight() / 2});
    addInfoText(formatText(manualTextAt(inUse ? kSkinInUse : kSkinChoose), name), 185);
}

// Brings flags and names back in line with the hero's data, so the new default skin must be stored
// before this is called. The sparks burst over the large picture, not over the tile, and only when
// a tile matches the default.
void GameManualSingleHeroInfoLayer::
    handleHeroCardSkinSettedSucceedOnGameManualSingleHeroInfoLayer() {
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    for (const WeakRef<HeroCardSkinSprite>& tile : skinTiles_) {
        const bool inUse =
            tile->getHeroCardSkinInfo()->getHeroSkinID() == hero->getHeroDefaultSkinID();
        tile->setDefaultSkinFlagDisplay(inUse);
        tile->updateHeroSkinNameLabelByHeroSkinStatus(heroId_);
        if (inUse) {
            ParticleSystem* sparks = burstParticles(this, "ui_particle_manual_skinbuy.plist",
                                                    picture_->getPosition(), kTopZ, 2.38F);
            sparks->setRotation(-90);
        }
    }
}

} // namespace grumbleton
