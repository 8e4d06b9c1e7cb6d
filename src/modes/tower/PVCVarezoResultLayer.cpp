/*
 * Shows the outcome of a tower floor and reports the player's next step through the callbacks.
 * Both outcomes share the shade and the title bar that slides in. A win offers up to two supplies
 * if the floor has any, and a loss shows guide cards, advice and a return button. Each supply
 * button carries its own data, the supply's ID as its tag and the amount as its z order, and the
 * labels, the description and the final choice read them back from there. The first tap on a
 * supply marks and describes it, and a second tap confirms it, after which further taps are
 * ignored.
 */
#include "modes/tower/PVCVarezoResultLayer.h"

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/results/GuideCard.h"
#include "modes/results/ResultBoard.h"
#include "modes/tower/TowerRules.h"
#include "modes/tower/TowerTexts.h"

namespace grumbleton {
namespace {

using Board = PVCVarezoResultLayer;

constexpr int kItemPriority = -130;
constexpr Color kHeadingColor{90, 166, 242};
constexpr Color kPromptColor{100, 218, 56};
constexpr Color kLineColor{142, 202, 249};
constexpr Color kFirstLineColor{255, 232, 109};
constexpr Color kAdviceColor{236, 52, 50};
constexpr float kSupplyGap = 18;
constexpr float kPromptY = 23;
/// Under the victory title, which is drawn larger than the heading's place allows.
constexpr float kHeadingDrop = 228;
constexpr float kHeadingWidth = 600; ///< One line in every language.
constexpr float kItemDrop = 22; ///< Under the headings, with room for the chosen one's sparkle.
constexpr float kCardCountLift = 62; ///< Above the name band of a card's picture.
constexpr float kDescriptionTop = 222;
// Tags the sparkle on the chosen supply. Its presence on a button is what makes the next tap there
// a second one.
constexpr int kSelectedTag = 22;
constexpr const char* kDoors[] = {"u_devilstower_door.ExportJson",
                                  "u_devilstower_door2.ExportJson"};

// The tower's texts.
constexpr std::size_t kAdviceText = 10;
/// Between the loss advice and the rims of the board it stands on.
constexpr float kAdviceMargin = 24;
constexpr std::size_t kSupplyHeading = 13;
constexpr std::size_t kHealTextBefore = 13;     ///< 14 to 16 tell what each heal does.
constexpr std::size_t kFloatingTextBefore = 24; ///< 25 to 27 float up when a heal is taken.
constexpr std::size_t kCardTaken = 28;
constexpr std::size_t kSupplyPrompt = 30;
constexpr std::size_t kRestores = 32;
constexpr std::size_t kToTheFighter = 33;
constexpr std::size_t kLifeStaysLost = 34;
constexpr std::size_t kNextSupplies = 35;
constexpr std::size_t kNobodyHurt = 48;
constexpr std::size_t kToTheWeakest = 49;
// The supply ID that goes to the weakest hero instead of the one named by heroID_.
constexpr int kWeakestHeal = 2;

std::string heroName(std::uint16_t heroID) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID);
    // An unknown hero gives an empty name, so the text is still built, with nothing in the name's
    // place.
    return hero != nullptr ? hero->getHeroCardName() : std::string{};
}

/// Drops to nothing and springs up, in the way of every prompt on this screen.
Action promptPop(const Node* label) {
    // The label's scale at this moment is taken as the one to end on, so set it before calling. At
    // 1.65 the height goes to 0.165, overshoots to 1.815 and settles at 1.65.
    const float x = label->getScaleX();
    const float y = label->getScaleY();
    return sequence(spawn(fadeTo(0.08F, 255), scaleTo(0.08F, x, 0.1F * y)),
                    spawn(fadeTo(0.12F, 255), scaleTo(0.12F, 1.1F * x, 1.1F * y)),
                    spawn(fadeTo(0.05F, 255), scaleTo(0.05F, x, y)));
}

} // namespace

PVCVarezoResultLayer::PVCVarezoResultLayer(bool won, std::uint8_t floorIndex, std::uint16_t heroID,
                                           Callbacks callbacks)
    : DialogLayer(kPriority),
      won_(won),
      floorNumber_(static_cast<std::uint8_t>(floorIndex + 1)),
      heroID_(heroID),
      callbacks_(std::move(callbacks)) {}

PVCVarezoResultLayer::~PVCVarezoResultLayer() {
    if (isPresentingRewards_) {
        for (const char* file : kDoors) {
            removeArmatureFileInfo(file);
        }
    }
}

bool PVCVarezoResultLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    auto* shade = ColorLayer::create(Rgba{0, 0, 0, 230});
    addChild(shade);
    addTitleBar();
    if (won_) {
        initWinPVCVarezoResultLayer();
    } else {
        initLosePVCVarezoResultLayer();
    }
    return true;
}

void PVCVarezoResultLayer::addTitleBar() {
    Sprite* bar = Sprite::create("ui_devilstower_titlebg.png");
    // The bar starts just above the window and drops by its own height, ending flush with the top
    // edge. In a window 640 high, a bar 100 high moves from y = 690 to 590.
    titleBar_ = addNode(this, bar, {winWidth() / 2, winHeight() + bar->getHeight() / 2}, {.z = 2});
    bar->runAction(sequence(delay(0.15F), easeExponentialIn(moveBy(0.5F, {0, -bar->getHeight()}))));
    // As a child of the bar, the floor's title slides in with it.
    floorLabel_ = addColorLabel(bar, towerFloorTitle(int{floorNumber_}),
                                bar->getContentCenter() + Point{0, 20}, {.scale = 2});
}

void PVCVarezoResultLayer::initWinPVCVarezoResultLayer() {
    Sprite* board = addResultBackground(this, 0);
    board->setOpacity(255);
    addFloodlights(this, true, winHeight() / 2, 0);
    // A floor with no supplies gets the board and the victory title alone.
    if (!playerInfo().getSingleFloorGameVarezoSupplyInfo(floorNumber_).empty()) {
        addSupplyChoice();
    }
    Sprite* title = addSprite(this, "ui_label_Scoreboard_youwin.png", winCenter() + Point{0, 235},
                              {.scale = 2.5F, .z = 2});
    title->setOpacity(0);
    // The title shrinks from 2.5 past its resting size to 1.4, then settles at 1.55.
    title->runAction(sequence(delay(0.2F), spawn(scaleTo(0.2F, 1.4F), fadeTo(0.2F, 255)),
                              scaleTo(0.06F, 1.55F)));
}

void PVCVarezoResultLayer::initLosePVCVarezoResultLayer() {
    const Sprite* board = addResultBackground(this, 0.16F);
    addFloodlights(this, false, winHeight() / 2, 0.16F);
    addGuideCards(this, winCenter() - Point{0, 20}, getButtonPriority(), [this](Node* button) {
        playSound(sounds::kButton);
        // The callback runs before the removal, because removing the layer may free it together
        // with callbacks_.
        callbacks_.guide(button);
        removeFromParent();
    });
    Sprite* title = addSprite(this, "ui_label_Scoreboard_youlose.png", winCenter() + Point{0, 230},
                              {.scale = 3});
    title->setOpacity(0);
    title->runAction(sequence(delay(0.48F), spawn(scaleTo(0.1F, 1.35F), fadeTo(0.3F, 255)),
                              scaleTo(0.08F, 1.5F)));
    ExLabelBMFont* advice =
        addLabel(this, towerTexts()[kAdviceText], winCenter() - Point{0, 180},
                 {.scale = 1.7F,
                  .color = kAdviceColor,
                  .fitWidth = board->getBoundingBox().size.width - 2 * kAdviceMargin});
    advice->setOpacity(0);
    // The advice waits for the title to land, and the return button follows it at 1.95 seconds.
    advice->runAction(sequence(delay(1.7F), fadeTo(0.3F, 255)));
    popInResultButton(addReturnButton(this, kItemPriority, {this, &Board::onQuit}), 1.95F);
}

// The supplies

void PVCVarezoResultLayer::addSupplyChoice() {
    ExLabelBMFont* heading =
        addLabel(this, towerTexts()[kSupplyHeading], {winWidth() / 2, winHeight() - kHeadingDrop},
                 {.scale = 1.6F, .color = kHeadingColor, .width = kHeadingWidth, .z = 2});
    supplySprites_.emplace_back(heading);
    // A next floor of 0 means that no further supplies are to come, and the second line is left
    // out.
    if (const std::uint8_t next =
            nextSupplyFloor(floorNumber_, playerInfo().getCurrentPlayerGameVarezoProgressInfo())) {
        supplySprites_.emplace_back(addLabel(this,
                                             formatText(towerTexts()[kNextSupplies], int{next}),
                                             {winWidth() / 2, heading->getBoundingBox().minY()},
                                             {.scale = 1.3F,
                                              .color = kHeadingColor,
                                              .anchor = kAnchorTop,
                                              .width = kHeadingWidth,
                                              .z = 2}));
    }
    const ArrayList<SingleFloorGameVarezoSupplyInfo> offered =
        playerInfo().getSingleFloorGameVarezoSupplyInfo(floorNumber_);
    // There are two places, left for entry 0 and right for entry 1. Further entries are not shown,
    // and a single one stays on the left.
    for (int entry = 0; entry < std::min(offered.count(), 2); ++entry) {
        addSupplyItem(entry, offered.at(entry).supplyID, offered.at(entry).amount);
    }
    if (!supplies_.empty()) {
        // One below the first supply's z order, which is its amount, so the burst appears behind
        // that card.
        const int z = supplies_.front()->getZOrder() - 1;
        for (const char* file :
             {"particle_lordshippowerup_01.plist", "particle_lordshippowerup_02.plist"}) {
            burstParticles(this, file, supplyMidpoint(), z, 0.8F);
        }
    }
    Armature* strip = addArmature(this, "ui_game_prompt", {winWidth() / 2, kPromptY}, 255);
    strip->play("appear");
    // Kept so that a tap can replay the strip together with new words, or close it.
    promptAnimation_ = strip;
    prompt_ = addLabel(this, towerTexts()[kSupplyPrompt], {winWidth() / 2, kPromptY},
                       {.scale = 1.65F, .color = kPromptColor, .width = 600, .z = 255});
    prompt_->setOpacity(0);
    prompt_->runAction(promptPop(prompt_.get()));
}

void PVCVarezoResultLayer::addSupplyItem(int entry, std::uint16_t supplyID, std::uint8_t amount) {
    // A supply without a picture of its own falls back to the first supply card.
    const std::string picture = supplyCardPicture(supplyID).value_or("cards_supply_01.png");
    auto* item = ZoomInOutButtonSprite::create(picture, kItemPriority, true, true);
    item->setScaleFactor(1);
    // Half a card plus the gap, so the two cards stand 36 apart. supplyMidpoint undoes this same
    // sum and must change with it.
    const float offset = item->getWidth() / 2 + kSupplyGap;
    addNode(this, item,
            {winWidth() / 2 + (entry == 0 ? -offset : offset), winHeight() / 2 - kItemDrop},
            {.z = amount, .tag = supplyID});
    // A card gets its name drawn on the picture if the table knows it. Heals carry words instead.
    if (!isHealingSupply(supplyID)) {
        if (const SpecialCardInfo* card =
                gameData().cards().getSingleSpecialCardInfoBySpecialCardID(supplyID)) {
            addSprite(item, card->getSpecialCardNameImage(), item->getContentCenter());
        }
    }
    // This must come after addNode, which sets the tag and z order it reads, and before the scale
    // drops to 0, since it sizes the heal's words by the button's current scale.
    createSupplySpriteSupplyValueLabel(item);
    item->setScale(0);
    // Taps are refused during the 0.4 seconds in which the card springs up, and the last step of
    // the action allows them again.
    item->setIsCanTouch(false);
    item->runAction(sequence(scaleTo(0.3F, 1.2F), scaleTo(0.1F, 1), call([](Node* ready) {
                                 static_cast<ZoomInOutButtonSprite*>(ready)->setIsCanTouch(true);
                             })));
    item->setOnClick({this, &Board::clickSupplyCardResponse});
    supplies_.emplace_back(item);
    supplySprites_.emplace_back(item);
}

/// A heal shows its heart, its amount and what it does; a card only its count.
void PVCVarezoResultLayer::createSupplySpriteSupplyValueLabel(ZoomInOutButtonSprite* item) {
    const auto supplyID = static_cast<std::uint16_t>(item->getTag());
    const int amount = item->getZOrder();
    const float middle = item->getWidth() / 2;
    if (!isHealingSupply(supplyID)) {
        ExLabelBMFont* count = addLabel(item, formatText("x%u", amount), {middle, 0},
                                        {.font = kFontAmount, .scale = 1.5F, .z = 1});
        // The label's height is known only once it is made, so it is created at the lower edge and
        // then raised.
        count->setPositionY(count->getHeight() + kCardCountLift);
        return;
    }
    Sprite* icon =
        addSprite(item, formatText("u_icon_devilstower_hpaddbig_%02d.png", int{supplyID}),
                  {middle, item->getHeight() / 2 + 45});
    ExLabelBMFont* count =
        addLabel(item, formatText("x%u", amount), {}, {.font = kFontAmount, .scale = 1.5F, .z = 1});
    // getHeight leaves out the label's scale, so the 1.5 here must match the scale given above.
    // With the icon at y = 200 and 80 high, and a count 40 high, the count is centred at 200 - 40
    // - 30 + 25 = 155.
    count->setPosition(
        middle, icon->getPositionY() - icon->getHeight() / 2 - count->getHeight() * 1.5F / 2 + 25);
    // The words shrink rather than run off the card.
    const float top = count->getPositionY() - count->getHeight() * 1.5F / 2 - 10;
    const float width = item->getWidth() * item->getScale() - 20;
    // Supply 2 picks text 13 + 2 = 15. The words hang from `top` and may reach down to 12 above
    // the card's lower edge: a top of 115 allows 103.
    addLabel(item, formatText(towerTexts()[kHealTextBefore + supplyID], amount), {middle, top},
             {.scale = 1.4F,
              .anchor = kAnchorTop,
              .width = width,
              .alignment = TextAlignment::Center,
              .fitWidth = width,
              .fitHeight = top - 12});
}

Point PVCVarezoResultLayer::supplyMidpoint() const {
    const ZoomInOutButtonSprite* first = supplies_.empty() ? nullptr : supplies_.front().get();
    if (first == nullptr) {
        return winCenter();
    }
    // The first card stands half its width plus the gap left of the centre, so adding the same
    // again gives the middle. In a window 960 wide, a card 200 wide is at 362, and 362 + 100 + 18
    // = 480.
    return {first->getPositionX() + first->getWidth() / 2 + kSupplyGap, first->getPositionY()};
}

void PVCVarezoResultLayer::popPrompt(const std::string& text) {
    if (!prompt_) {
        return;
    }
    // A pop still running would go on changing the scale and opacity under the new one.
    prompt_->stopAllActions();
    prompt_->setString(text);
    // promptPop ends on the scale it finds. Without this reset, a tap during a pop would keep the
    // label squashed or stretched.
    prompt_->setScale(1.65F);
    prompt_->runAction(promptPop(prompt_.get()));
    if (promptAnimation_) {
        promptAnimation_->play("appear");
    }
}

/// The first tap on a supply tells what it does; a second one on the same takes it.
void PVCVarezoResultLayer::clickSupplyCardResponse(Node* node) {
    auto* item = static_cast<ZoomInOutButtonSprite*>(node);
    // Once a supply is taken, taps on either card do nothing, so the scene is told of one choice.
    if (isConfirmed_) {
        return;
    }
    const auto supplyID = static_cast<std::uint16_t>(item->getTag());
    playSound(isHealingSupply(supplyID) ? "SFX_General_GetHero.mp3" : "SFX_General_GetItem.mp3");
    // Read before the marks are cleared below. Tapping the left card, then the right, then the
    // left again counts as a first tap, because the right one's tap removed the left one's mark.
    const bool isSecondTap = item->getChildByTag(kSelectedTag) != nullptr;
    for (const auto& other : supplies_) {
        if (other && other.get() != item) {
            other->removeChildByTag(kSelectedTag);
        }
    }
    // The old lines go on both taps. showDescription also relies on the empty list to find its
    // first line.
    for (auto& line : description_) {
        removeAndForget(line);
    }
    description_.clear();
    if (isSecondTap) {
        // The prompt is faded out only while it can be seen, and the pop is stopped so that it
        // cannot bring the opacity back.
        if (prompt_ && prompt_->getOpacity() != 0) {
            prompt_->stopAllActions();
            prompt_->runAction(fadeTo(0.1F, 0));
            if (promptAnimation_) {
                promptAnimation_->play("disappear");
            }
        }
        onResponsePlayerSelectedSupplyBtnClickedEnd(item);
        return;
    }
    popPrompt(gameString("UiString_apzsBxEMSy"));
    // The tagged sparkle is the whole record of the selection, and the next tap looks for it.
    addParticles(item, "ui_frame_rpg_cardsetting_selected.plist", item->getContentCenter(), 3, 1.3F)
        ->setTag(kSelectedTag);
    showDescription(supplyID, item->getZOrder());
}

void PVCVarezoResultLayer::showDescription(std::uint16_t supplyID, int amount) {
    std::vector<std::string> lines;
    if (supplyID == kWeakestHeal) {
        // The weakest hero is picked with each hero's greatest life at hand, which the lambda
        // looks up by ID.
        const std::optional<SingleGameVarezoHeroInfo> weakest = weakestTowerHero(
            playerInfo().getCurrentPlayerGameVarezoProgressInfo().towerHeroList,
            [](std::uint16_t id) {
                return gameData().heroLevels().getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(id);
            });
        if (weakest) {
            lines.push_back(formatText(towerTexts()[kHealTextBefore + supplyID], amount));
            lines.push_back(formatText(towerTexts()[kToTheWeakest], heroName(weakest->heroID)));
        } else {
            // With no hero to heal, this line stands in for both the amount and the name.
            lines.push_back(towerTexts()[kNobodyHurt]);
        }
        lines.push_back(towerTexts()[kLifeStaysLost]);
    } else if (isHealingSupply(supplyID)) {
        lines.push_back(formatText(towerTexts()[kRestores], amount));
        lines.push_back(formatText(towerTexts()[kToTheFighter], heroName(heroID_)));
        lines.push_back(towerTexts()[kLifeStaysLost]);
    } else if (const SpecialCardInfo* card =
                   gameData().cards().getSingleSpecialCardInfoBySpecialCardID(supplyID)) {
        lines.push_back(card->getSpecialCardIntroductionInfo());
    }
    // Each line starts where the one above it ends.
    float top = kDescriptionTop;
    for (const std::string& line : lines) {
        ColorLabelBMFont* label =
            addColorLabel(this, line, {winWidth() / 2, top},
                          {.scale = 1.5F,
                           .color = description_.empty() ? kFirstLineColor : kLineColor,
                           .anchor = kAnchorTop,
                           .width = 500,
                           .alignment = TextAlignment::Center,
                           .z = 2});
        top -= label->getHeight() * 1.5F;
        description_.emplace_back(label);
    }
}

/// The taken supply flies into a line that floats up, and the scene hears of it.
void PVCVarezoResultLayer::onResponsePlayerSelectedSupplyBtnClickedEnd(
    ZoomInOutButtonSprite* item) {
    // Set before any animation starts, so a quick third tap is already turned away.
    isConfirmed_ = true;
    const auto supplyID = static_cast<std::uint16_t>(item->getTag());
    const int amount = item->getZOrder();
    std::string text;
    if (isHealingSupply(supplyID)) {
        // Supply 2 floats text 24 + 2 = 26.
        text = formatText(towerTexts()[kFloatingTextBefore + supplyID], amount);
    } else if (const SpecialCardInfo* card =
                   gameData().cards().getSingleSpecialCardInfoBySpecialCardID(supplyID)) {
        text = formatText(towerTexts()[kCardTaken], amount,
                          countedGameString(card->getSpecialCardNameKey(), amount));
    }
    // Taken before the cards start to move, as it is worked out from the first card's position.
    const Point middle = supplyMidpoint();
    ExLabelBMFont* floating = addLabel(this, text, middle, {.scale = 1.65F, .z = 4});
    floating->runAction(sequence(moveBy(1, {0, 70}), removeSelf()));
    for (const auto& each : supplies_) {
        if (each) {
            each->setIsCanTouch(false);
            // Both cards, the taken one and the other, shrink into the middle, where the floating
            // line starts.
            each->runAction(spawn(scaleTo(0.3F, 0), moveTo(0.3F, middle)));
        }
    }
    // The delay matches the 0.3 seconds of the shrinking. The Ref keeps the button alive until the
    // callback, which is handed the node with its ID and amount still in its tag and z order.
    runAction(sequence(delay(0.3F), call([this, keep = Ref<Node>(item)](Node*) {
                           callbacks_.supply(keep.get());
                       })));
}

void PVCVarezoResultLayer::onQuit(Node* /*button*/) {
    playSound(sounds::kButton);
    Ref<PVCVarezoResultLayer> keep(this); // The scene reads the screen while it leaves.
    // The layer is already off the screen when quit is called. `keep` lasts to the end of the
    // method, so callbacks_ stays valid through the call as well.
    removeFromParent();
    callbacks_.quit(this);
}

} // namespace grumbleton
