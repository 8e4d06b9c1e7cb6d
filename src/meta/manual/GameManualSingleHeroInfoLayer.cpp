/*
 * Builds and runs the page of one hero: portrait, ratings, level line, four tabs with their
 * panels, and an information box below them. A full build clears the old nodes, then draws the
 * frame first, because the later steps write into labels and boxes it creates, and finally selects
 * a tab through the same handler a tap uses. Panels are made when their tab is first shown and are
 * then kept, so switching tabs only swaps nodes. The list of new unlocks feeds the tab badges and
 * shrinks as the player looks at entries. Page turns, closing and the shop are handed to the owner
 * through callbacks.
 */
#include "meta/manual/GameManualSingleHeroInfoLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/SceneryTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/scroll/ScrollFoot.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/manual/HeroCardSkinSprite.h"
#include "meta/manual/HeroPageLayout.h"
#include "meta/manual/HeroTalentNode.h"
#include "meta/manual/ManualTexts.h"
#include "widgets/CardCharacterDescribeLayer.h"
#include "widgets/CardPictures.h"
#include "widgets/GameCardTipInfoLayer.h"
#include "widgets/GameCurrencySprite.h"
#include "widgets/MoneyShowLayer.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using namespace manualText;
using namespace heroPageLayout;

// Picks the bar picture by range: 1 to 4 gives the first, 5 to 7 the third, and everything else
// the second. That last case covers 8 and above but also 0 and negative values, so a rating of 0
// gets the same picture as a 9.
const char* ratingBar(int value) {
    if (value >= 1 && value <= 4) {
        return "ui_manual_heroesbarchart_progressbar_01.png";
    }
    if (value >= 5 && value <= 7) {
        return "ui_manual_heroesbarchart_progressbar_03.png";
    }
    return "ui_manual_heroesbarchart_progressbar_02.png";
}

// Counts the entries for which the predicate holds. Callers pass the result straight to addBadge,
// where 0 means no badge.
int countUnlocks(const HeroPage::Unlocks& fresh, auto&& matches) {
    return static_cast<int>(std::ranges::count_if(fresh.elements(), matches));
}

// Talents are defined by exclusion: a kind that is neither a card nor a skin counts as one. A new
// unlock kind added to the enum would therefore land on the Talents badge unless it is excluded
// here too.
bool isTalentKind(GameHeroLevelUnlockEnumInfo kind) {
    return kind != HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO && kind != HERO_LEVEL_UNLOCK_SKIN;
}

} // namespace

// Places the diamond counter at the right edge and the gold counter to its left. With counters 200
// wide in a 1280 window, the diamond centre is at 1170 and the gold centre at 950, which is one
// width plus 20 further left.
MoneyShowLayer* createTopRightMoneyBar(bool showsShopButtons, int priority) {
    auto* money = MoneyShowLayer::create();
    for (const char* icon : {kDiamondIcon, kGoldIcon}) {
        auto* counter = GameCurrencySprite::create(std::string(icon), false, priority);
        const float width = counter->getWidth();
        // This compares pointers, not text. It works because the loop runs over the constants
        // themselves; an equal string from elsewhere would not match.
        const bool diamonds = icon == kDiamondIcon;
        money->addGameCurrencySprite(
            counter, showsShopButtons,
            {diamonds ? winWidth() - width / 2 - 10 : winWidth() - 1.5F * width - 30,
             winHeight() - 28});
    }
    return money;
}

// Scales by the longer side, so proportions are kept: a 200 by 100 node fitted into 62 gets scale
// 0.31 and is drawn 62 by 31. A node without a size keeps its scale, which avoids a division by
// zero.
void fitInto(Node* node, float longest) {
    const Size size = node->getContentSize();
    const float side = std::max(size.width, size.height);
    if (side > 0) {
        node->setScale(longest / side);
    }
}

// Only stores its arguments; nodes are built in init. The list of new unlocks is moved in, so the
// page edits its own list when entries are dropped.
GameManualSingleHeroInfoLayer::GameManualSingleHeroInfoLayer(std::uint16_t heroId, bool fromManual,
                                                             Unlocks fresh, bool showsShopButton)
    : HeroPage(kPriority),
      heroId_(heroId),
      fromManual_(fromManual),
      fresh_(std::move(fresh)),
      showsShopButton_(showsShopButton) {}

GameManualSingleHeroInfoLayer::~GameManualSingleHeroInfoLayer() = default;

// Fails for a hero id that the hero data does not know, before any sheet is held or any node is
// built. The build steps below rely on this, since they use the hero record without testing it
// again.
bool GameManualSingleHeroInfoLayer::init() {
    if (!HeroPage::init() || gameData().heroes().getSingleHeroDetailInfo(heroId_) == nullptr) {
        return false;
    }
    std::vector<std::string> sheets;
    const auto& manualSheets =
        gameData().scenery().pictureList("GameManualLayerLoadImageResourceNameList");
    for (const std::string& sheet : gameData().scenery().pictureList(
             "GameManualSingleHeroInfoLayerLoadImageResourceNameList")) {
        // When the page is opened from the manual, sheets that the manual's own list already names
        // are left out, so the page holds only what it needs in addition. Opened from elsewhere,
        // it takes its whole list.
        if (!fromManual_ || std::ranges::find(manualSheets, sheet) == manualSheets.end()) {
            sheets.push_back(sheet);
        }
    }
    // The sheets are held before the page is built, because the build creates sprites from
    // pictures by name.
    pageSheets_ = SheetHold(std::move(sheets));
    updateGameManualSingleHeroInfoLayer(heroId_, fromManual_, showsShopButton_);
    return true;
}

// Replaces the whole set of callbacks. The buttons look into callbacks_ when they are tapped, not
// when they are built, so registering after init still takes effect.
void GameManualSingleHeroInfoLayer::
    registerGameManualSingleHeroInfoLayerCloseBtnClickedEndEventDelegate(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
}

// Looks the record up at each call instead of keeping a pointer, so it follows heroId_ when the
// page changes hero. The result is null for an unknown id; the full build checks that once before
// its steps run.
HeroCardInfo* GameManualSingleHeroInfoLayer::getCurrentSelectedHeroCardInfo() const {
    return gameData().heroes().getSingleHeroDetailInfo(heroId_);
}

// Takes a plain number and casts it back to PlayerOperation, so callers must pass a value of that
// enum. The report names the hero shown at the time of the call.
void GameManualSingleHeroInfoLayer::report(int operation) const {
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
        static_cast<PlayerOperation>(operation), OperationReport::kCompleted, heroId_);
}

void GameManualSingleHeroInfoLayer::playAnimiateWhenCloseCurrentLayer() {
    closeOnce(sounds::kCloseWindowSmall);
}

// Building

void GameManualSingleHeroInfoLayer::updateGameManualSingleHeroInfoLayer(std::uint16_t heroId,
                                                                        bool fromManual,
                                                                        bool showsShopButton) {
    // Rebuilds the page in place, for the first build as well as for another hero. panels_ has to
    // be emptied along with the children: its references keep panels alive, and a leftover one
    // would be shown under the new hero's tab. fresh_ is not touched, so unlocks already looked at
    // stay dropped.
    removeAllChildren();
    for (Ref<Node>& panel : panels_) {
        panel.reset();
    }
    skinTiles_.clear();
    talentNodes_.clear();
    selectedSkin_.reset();
    selectedTalent_.reset();
    shownTab_.reset();
    shownPanel_.reset();
    // The new picture starts small. If the flag stayed set from an enlarged picture, the first tap
    // would run the shrinking step instead of the enlarging one.
    enlarged_ = false;
    heroId_ = heroId;
    fromManual_ = fromManual;
    showsShopButton_ = showsShopButton;
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    if (hero == nullptr) {
        return;
    }
    // Releases the large pictures of the hero shown before. The default skin's picture is held at
    // once because buildPicture shows it a few steps later; the remaining ones are left to the
    // scheduled step.
    largePictures_ = SheetHold();
    largePicturesToCome_ = heroLargePictureSheets(*hero);
    holdLargePicture(hero->getHeroDefaultSkinID());
    schedule(&GameManualSingleHeroInfoLayer::loadNextLargePicture);
    buildFrame(showsShopButton);
    buildPicture();
    createCurrentHeroNumericalInfo();
    createHeroLevelInfoProgressTimer();
    showHeroHpAndRage();
    buildTabs();
    if (fromManual) {
        buildArrows();
    }
    // An owned hero opens on Talents, any other on Skills. Going through the tap handler also sets
    // the marker, the tab sizes and the touch state. It must follow buildTabs, since the handler
    // ignores nodes it does not find in tabs_.
    onResponseHeroTalentsRelatedBtnClickedEnd(
        tabButton(hero->getHeroBoughtStatus() ? Tab::Talents : Tab::Skills));
    if (!hero->getHeroBoughtStatus()) {
        showCurrentHeroBuyStatusSchematicView();
    }
}

// Has to run before the other build steps: it creates the health and rage labels, the information
// box, the currency bar and the return button, which later code uses without testing for null.
void GameManualSingleHeroInfoLayer::buildFrame(bool showsShopButton) {
    const float w = winWidth();
    addChild(ColorLayer::create({0, 0, 0, 220}));
    addSprite(this, "ui_background_manual_rule.png", {w / 2, 385})->setScale(1.55F, 1.53F);

    MoneyShowLayer* money = createTopRightMoneyBar(showsShopButton, kControlPriority);
    money->registClickDelegate({this, [this](Node* button) {
                                    if (callbacks_.enterShop) {
                                        callbacks_.enterShop(button);
                                    }
                                }});
    moneyBar_ = addChildAt(money, {}, kMoneyZ);

    Sprite* plate = addSprite(this, "ui_profie_medal_05.png", {w / 2, 675});
    plate->setScale(1.05F, 1.25F);
    addLabel(plate, getCurrentSelectedHeroCardInfo()->getHeroCardName(), plate->getContentCenter(),
             {.font = kFontTitle, .fitWidth = plate->getWidth() - 30});

    addPanel(this, "ui_frame_manual_heroes_information_02.png", {628, 176}, {w / 2 + 132, 538});
    Sprite* hpPlate =
        addSprite(this, "ui_bg_manual_heroes_hp&rage.png", {w / 2 - 126, 534}, {.z = kFrameZ});
    const float plateHeight = hpPlate->getHeight();
    addLabel(hpPlate, manualTextAt(kHp), {hpPlate->getWidth() / 2, plateHeight * 0.78F},
             {.scale = 1.2F, .fitWidth = hpPlate->getWidth() - 10});
    // Created empty; showHeroHpAndRage fills this label and the rage label below. Keeping both
    // lets the numbers be refreshed without redrawing the plate.
    hpLabel_ = addLabel(hpPlate, "", {hpPlate->getWidth() / 2, plateHeight * 0.6F},
                        {.font = kFontBadge, .scale = 1.4F});
    addLabel(hpPlate, manualTextAt(kRage), {hpPlate->getWidth() / 2, plateHeight * 0.34F},
             {.scale = 1.2F, .fitWidth = hpPlate->getWidth() - 10});
    rageLabel_ = addLabel(hpPlate, "", {hpPlate->getWidth() / 2, plateHeight * 0.16F},
                          {.font = kFontBadge, .scale = 1.4F, .color = kRageColor});

    addPanel(this, "ui_frame_manual_heroes_information_01.png", {896, 230}, {w / 2, 177});
    addSprite(this, "ui_bg_manual_heroes_tab_line.png", {w / 2 + 105, 305});
    infoBox_ =
        addSprite(this, "ui_bg_manual_heroes_informationtxtbg.png", {w / 2, 100}, {.z = kBoxZ});
    // Hidden until a tab or a purchase view has something to put there, as the Cards tab leaves it
    // unused.
    infoBox_->setVisible(false);

    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kControlPriority, true);
    back->setScaleFactor(1.1F);
    // The button only tells the owner and passes the page; taking the page away is the owner's
    // decision.
    back->registSubButtonClickDelegate({this, [this] {
                                            playSound(sounds::kButton);
                                            if (callbacks_.close) {
                                                callbacks_.close(this);
                                            }
                                        }});
    returnButton_ = addChildAt(back, {w - 52, 26}, kArrowZ);
}

// The portrait is a touch node with a priority of its own, and tapping it toggles between small
// and enlarged. The magnifier mark is its child, so it grows and moves with the picture.
void GameManualSingleHeroInfoLayer::buildPicture() {
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    // Its touches follow its scale, so it does not reach over the page-turn arrow.
    auto* picture = TouchSprite::create(
        skinPicture(hero->getHeroDefaultSkinID(), SkinPicture::Large), kZoomPriority, true);
    picture->setOnClick(
        {this, &GameManualSingleHeroInfoLayer::onResponseHeroCardHDImageSpriteClickedEnd});
    picture_ = addNode(this, picture, picturePoint(), {.scale = kPictureScale, .z = kFrameZ});
    addSprite(picture, "ui_button_manual_herobig_zoomIn.png", {picture->getWidth() - 40, 40},
              {.scale = 1.8F});
}

// Draws four rows 24 apart, at heights 528, 504, 480 and 456. A rating is on a scale of ten and
// the bar takes percent, so a 7 fills to 70 and uses the picture for the middle range.
void GameManualSingleHeroInfoLayer::createCurrentHeroNumericalInfo() {
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    const struct {
        const char* icon;
        std::size_t caption;
        int value;
    } rows[] = {
        {"ui_icon_manual_heroesbarchart_01.png", kAttack, hero->getHeroStatusAttackValue()},
        {"ui_icon_manual_heroesbarchart_02.png", kDefence, hero->getHeroStatusDefenseValue()},
        {"ui_icon_manual_heroesbarchart_03.png", kCardDraw, hero->getHeroStatusDrawCardsValue()},
        {"ui_icon_manual_heroesbarchart_04.png", kDifficulty, hero->getHeroStatusDiffcultyValue()},
    };
    const float left = centreX() + 12;
    for (int row = 0; row < 4; ++row) {
        const float y = 528 - 24.0F * static_cast<float>(row);
        addSprite(this, rows[row].icon, {left, y}, {.z = kFrameZ});
        addLabel(this, manualTextAt(rows[row].caption), {left + 20, y},
                 {.scale = 1.1F, .anchor = kAnchorLeft, .fitWidth = 96, .z = kFrameZ});
        Sprite* track = addSprite(this, "ui_bg_manual_heroesbarchart_progressbar.png",
                                  {left + 230, y}, {.z = kFrameZ});
        auto* bar = ProgressTimer::createBar(ratingBar(rows[row].value));
        addChildAt(bar, track->getPosition(), kFrameZ);
        bar->runAction(progressTo(0.5F, static_cast<float>(rows[row].value) * 10));
    }
}

// Everything here hangs under one node, and the former one is removed first. The method can thus
// be called again after a change of level or experience without leaving doubled labels.
void GameManualSingleHeroInfoLayer::createHeroLevelInfoProgressTimer() {
    removeAndForget(levelLine_);
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    Node* line = Node::create();
    const float w = centreX();
    if (hero->getHeroBoughtStatus()) {
        addLabel(line, levelText(hero->getCurrentHeroPracticeLevel()), {w - 60, 594},
                 {.font = kFontAmount, .scale = 1.1F, .anchor = kAnchorLeft});
    } else {
        addLabel(line, manualTextAt(kNotOwned), {w - 60, 594},
                 {.scale = 1.38F, .color = kNotOwnedColor, .anchor = kAnchorLeft, .fitWidth = 150});
    }
    Sprite* track = addSprite(line, "ui_manual_heroes_progressbar_01.png", {w + 179, 560});
    track->setScale(1.265F, 1.25F);
    auto* bar = ProgressTimer::createBar("ui_manual_heroes_progressbar_02.png");
    track->addChildAt(bar, track->getContentCenter());
    // At least 1, so a maximum of 0 does not lead to a division by zero. With 150 of 600
    // experience the bar runs to 25 percent.
    const auto maximum = std::max<std::uint32_t>(hero->getCurrentHeroPracticeMaxExperience(), 1);
    bar->runAction(
        progressTo(0.15F, 100.0F * static_cast<float>(hero->getCurrentHeroPracticeExperience()) /
                              static_cast<float>(maximum)));
    // Below the top level the label shows the two numbers, such as 150/600. At the top level there
    // is no next step to count towards, so it reads MAX whatever the experience is.
    if (hero->getCurrentHeroPracticeLevel() < kTopLevel) {
        addLabel(track, formatText("%u/%u", hero->getCurrentHeroPracticeExperience(), maximum),
                 track->getContentCenter(), {.scale = 0.75F});
    } else {
        addLabel(track, "MAX", track->getContentCenter(), {.font = kFontBody, .scale = 0.714F});
    }
    levelLine_ = addChildAt(line, {}, kFrameZ);
}

// Reads both values from the level table by hero id, so they reflect what that hero has unlocked
// so far. The labels come from buildFrame and must exist already.
void GameManualSingleHeroInfoLayer::showHeroHpAndRage() {
    const HeroLevelTable& levels = gameData().heroLevels();
    hpLabel_->setString(
        formatText("%u", levels.getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(heroId_)));
    rageLabel_->setString(
        formatText("+%u", levels.getSpecifiedHeroAlreadyUnlockMaxRageInitValue(heroId_)));
}

void GameManualSingleHeroInfoLayer::buildTabs() {
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    // The order of this table must match the Tab enum. The loop index becomes the place in tabs_,
    // and the tap handler casts that place back to a Tab; swapping two rows would open the wrong
    // panel.
    const struct {
        const char* picture;
        std::size_t caption;
    } tabs[] = {{"ui_button_manual_heroes_tab_02.png", kTabTalents},
                {"ui_button_manual_heroes_tab_03.png", kTabCards},
                {"ui_button_manual_heroes_tab_01.png", kTabSkills},
                {"ui_button_manual_heroes_tab_01.png", kTabSkins}};
    float x = centreX() - 120;
    for (int i = 0; i < 4; ++i) {
        auto* tab = GraySprite::create(tabs[i].picture, kControlPriority, true);
        tab->setOnClick({this, &GameManualSingleHeroInfoLayer::onTabTapped});
        // The drawn width, not the picture's own. x is the left edge of the tab, so a picture 200
        // wide takes 170, is centred at x + 85, and the next one starts at x + 170 plus the gap.
        const float width = tab->getWidth() * 0.85F;
        addNode(this, tab, {x + width / 2, 362}, {.scale = 0.85F, .z = kFrameZ, .tag = i});
        x += width + kTabGap;
        addLabel(tab, manualTextAt(tabs[i].caption),
                 tab->getContentCenter() - Point{0, kTabCaptionDrop},
                 {.scale = 2, .fitWidth = tab->getWidth() + 24, .z = 2})
            ->allowLayout(engine::LayoutLicence::RunOut,
                          "a long caption reaches into the gaps beside its tab's ring");
        tabs_[i] = tab;
    }
    GraySprite* skills = tabButton(Tab::Skills);
    fitInto(addSprite(skills, hero->getHeroCardSkillImageName(), skills->getContentCenter()),
            skills->getWidth() * 0.62F);
    skinsTabPicture_ =
        addSprite(tabButton(Tab::Skins), "", tabButton(Tab::Skins)->getContentCenter());
    createHeroCardHDImageSprite(static_cast<std::uint16_t>(hero->getHeroDefaultSkinID()));
    // Starts on Talents only as a default; the tab handler moves it when the page selects its
    // first tab.
    tabMarker_ = addSprite(this, "ui_button_manual_heroes_tab_04.png",
                           tabButton(Tab::Talents)->getPosition(), {.scale = 0.85F, .z = kBoxZ});
    // The three badges split the new unlocks by kind without overlap, so each entry is counted on
    // one tab. Skills has no badge.
    addBadge(Tab::Talents,
             countUnlocks(fresh_, [](const Unlock& u) { return isTalentKind(u.unlockKind); }));
    addBadge(Tab::Cards, countUnlocks(fresh_, [](const Unlock& u) {
                 return u.unlockKind == HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO;
             }));
    addBadge(Tab::Skins, countUnlocks(fresh_, [](const Unlock& u) {
                 return u.unlockKind == HERO_LEVEL_UNLOCK_SKIN;
             }));
}

// Brings a badge in line with a count. Zero removes it, an existing label only gets a new number,
// and otherwise badge and label are created, so repeated calls never stack badges.
void GameManualSingleHeroInfoLayer::addBadge(Tab tab, int count) {
    const int index = static_cast<int>(tab);
    if (count <= 0) {
        if (ExLabelBMFont* label = badges_[index].get()) {
            // The label sits inside the badge picture, so removing its parent takes both away.
            label->getParent()->removeFromParent();
        }
        badges_[index].reset();
        return;
    }
    if (ExLabelBMFont* label = badges_[index].get()) {
        label->setString(formatText("%u", count));
        return;
    }
    Sprite* badge = addSprite(tabButton(tab), "ui_icon_push_num.png", {30, 135}, {.z = 2});
    badges_[index] =
        addLabel(badge, formatText("%u", count), badge->getContentCenter(), {.font = kFontBadge});
}

// Both arrows use the same left-pointing picture, flipped for the right side. The tag tells the
// tap handler which one was pressed.
void GameManualSingleHeroInfoLayer::buildArrows() {
    for (const bool left : {true, false}) {
        auto* arrow = ZoomInOutButtonSprite::create("ui_button_previous_normal.png",
                                                    kControlPriority, true, true);
        arrow->setFlipX(!left);
        arrow->setTouchRectScale(2);
        // An arrow ignores touches for the first 0.3 seconds. Since a rebuild makes new arrows, a
        // burst of taps cannot run on through one freshly built page after another.
        arrow->setIsCanTouch(false);
        arrow->setOnClick({this, &GameManualSingleHeroInfoLayer::onArrowTapped});
        addNode(this, arrow, {centreX() + (left ? -482.0F : 473.0F), winHeight() / 2},
                {.z = kArrowZ, .tag = left ? kLeftArrowTag : kRightArrowTag});
        arrow->runAction(
            sequence(delay(0.3F), call({arrow, [arrow] { arrow->setIsCanTouch(true); }})));
    }
}

void GameManualSingleHeroInfoLayer::onArrowTapped(Node* arrow) {
    auto* button = dynamic_cast<TouchSprite*>(arrow);
    if (button == nullptr || !button->getIsCanTouch()) {
        return;
    }
    // One arrow turns the page once: it is switched off before the owner is called, and further
    // taps return at the check above. Nothing here switches it on again, as a rebuilt page brings
    // new arrows.
    button->setIsCanTouch(false);
    playSound(sounds::kButton);
    // Set before the callback, so the direction is already right while the owner turns the page.
    turnedLeft_ = arrow->getTag() == kLeftArrowTag;
    if (callbacks_.turnPage) {
        callbacks_.turnPage(arrow);
    }
}

// Tabs and panels

void GameManualSingleHeroInfoLayer::onTabTapped(Node* tab) {
    onResponseHeroTalentsRelatedBtnClickedEnd(tab);
}

// Single way to select a tab, for taps and for the first selection after a build. A node that is
// not one of the tabs is ignored. Null is tested separately, because an unset entry of tabs_ would
// compare equal to it.
void GameManualSingleHeroInfoLayer::onResponseHeroTalentsRelatedBtnClickedEnd(Node* tab) {
    const auto found = std::ranges::find(
        tabs_, tab, [](const WeakRef<GraySprite>& t) { return static_cast<Node*>(t.get()); });
    if (tab == nullptr || found == tabs_.end()) {
        return;
    }
    // The selected tab is drawn at full size and stops taking touches, so tapping it again neither
    // swaps its panel nor reports the operation twice. The other three go back to 0.85 and become
    // touchable.
    for (const WeakRef<GraySprite>& other : tabs_) {
        other->setScale(other.get() == tab ? 1.0F : 0.85F);
        other->setIsCanTouch(other.get() != tab);
    }
    tabMarker_->setPosition(tab->getPosition());
    switch (static_cast<Tab>(found - tabs_.begin())) {
    case Tab::Talents:
        onResponseHeroTalentsBtnClickedEnd();
        break;
    case Tab::Cards:
        onResponseCardEnhanceBtnClickedEnd();
        break;
    case Tab::Skills:
        onResponseHeroSkillBtnClickedEnd();
        break;
    case Tab::Skins:
        onResponseHeroSkinBtnClickedEnd();
        break;
    }
}

// Takes the old panel off the page and puts the new one at the position its builder gave it. The
// removed panel survives only through its reference in panels_, so a panel that is to be shown
// again must be stored there before this call.
void GameManualSingleHeroInfoLayer::showPanel(Node* panel) {
    if (Node* old = shownPanel_.get()) {
        old->removeFromParent();
    }
    shownPanel_ = addChildAt(panel, panel->getPosition(), kPanelZ);
}

void GameManualSingleHeroInfoLayer::clearInfoBox(bool visible) {
    infoBox_->removeAllChildren();
    infoBox_->setVisible(visible);
}

void GameManualSingleHeroInfoLayer::onResponseHeroSkillBtnClickedEnd() {
    report(static_cast<int>(PlayerOperation::HeroSkillsTab));
    shownTab_ = Tab::Skills;
    Ref<Node>& panel = panels_[static_cast<int>(Tab::Skills)];
    // Built on the first visit and reused afterwards. A change in the hero's data appears in the
    // panel only once this entry has been reset, as a full rebuild does.
    if (!panel) {
        panel = buildSkillsPanel();
    }
    showPanel(panel);
    const bool owned = getCurrentSelectedHeroCardInfo()->getHeroBoughtStatus();
    infoBox_->setVisible(!owned);
}

// Puts the hero's background and skill text into a vertical scroll view of 855 by 195, whose
// content takes the text's real height.
Node* GameManualSingleHeroInfoLayer::buildSkillsPanel() {
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    auto* text =
        CardCharacterDescribeLayer::create(heroId_, hero->getHeroCardBackgroundInfo(),
                                           hero->getCurrentHeroSkillInfo(), Size{855, 195});
    auto* view = ExtScrollView::create(Size{855, 195}, text, kControlPriority);
    view->setDirection(ScrollDirection::Vertical);
    view->setContentSize(text->getContentSize());
    // Offsets count from the bottom, so this lines up the top of the text with the top of the
    // view. A text 400 high gets -205 and opens at its first line; one 100 high gets 95 and also
    // sits at the top.
    view->setContentOffset({0, 195 - text->getContentSize().height});
    // The view and the fade over its foot come and go together, the panel standing where the
    // view stands.
    Node* panel = Node::create();
    panel->setPosition({centreX() - 435, 85});
    panel->addChildAt(view, {});
    ScrollFoot::attach(view, "ui_hero_page_description_fade.png");
    return panel;
}

void GameManualSingleHeroInfoLayer::onResponseCardEnhanceBtnClickedEnd() {
    report(static_cast<int>(PlayerOperation::HeroCardEnhancementTab));
    shownTab_ = Tab::Cards;
    Ref<Node>& panel = panels_[static_cast<int>(Tab::Cards)];
    if (!panel) {
        panel = buildCardsPanel();
    }
    showPanel(panel);
    clearInfoBox(false);
}

// Lays the hero's unlockable cards out in a row that scrolls sideways. x is the left edge of the
// next card and grows by the drawn width plus 10.
Node* GameManualSingleHeroInfoLayer::buildCardsPanel() {
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    Node* row = Node::create();
    float x = 10;
    for (const Unlock& entry :
         gameData().heroLevels().getGameSingleHeroGeneralCardUnlockInfo(heroId_)) {
        const auto kind = static_cast<CardId>(entry.unlockValue);
        auto* card = GraySprite::create(getCardPic(kind, false), kControlPriority, false);
        card->setUserData(entry);
        // The tag carries the card id, which onCardPressed reads back to find both the tip to show
        // and the unlock to drop.
        card->setTag(static_cast<int>(entry.unlockValue));
        // The tip is shown only while the finger is down. It has to go both on release and when
        // the finger slides off the card, or it would stay on the page.
        card->registTouchEventListener({this, &GameManualSingleHeroInfoLayer::onCardPressed}, {},
                                       {this, [this] { onCardReleased(); }}, {});
        card->registMoveOutEvent({this, [this] { onCardReleased(); }});
        const float width = card->getWidth() * 0.62F;
        addNode(row, card, {x + width / 2, 132}, {.scale = 0.62F});
        addSprite(card, getNamePic(kind, false), {card->getWidth() / 2, card->getHeight() - 22});
        // The level of the unlock itself is enough: a card for level 5 is open at level 5, while
        // at level 4 it gets the locked frame and the level as a caption.
        const bool open = hero->getCurrentHeroPracticeLevel() >= entry.level;
        addSprite(card,
                  open ? "ui_frame_manual_heroes_ragecards_01light.png"
                       : "ui_frame_manual_heroes_ragecards_01lock.png",
                  card->getContentCenter());
        if (!open) {
            addLabel(card, levelText(entry.level), {card->getWidth() / 2, 30},
                     {.font = kFontAmount, .scale = 1.6F});
        }
        // Marks a card the player has not looked at since it was unlocked. The tag lets
        // onCardPressed find and remove the mark.
        if (fresh_.contains(entry)) {
            addSprite(card, "ui_icon_push_exclamation.png",
                      {card->getWidth() * 0.18F - 6, card->getHeight() * 0.75F + 25},
                      {.scale = 1.4F, .tag = kMarkTag});
        }
        x += width + 10;
    }
    auto* view = ExtScrollView::create(kPanelView, row, kControlPriority);
    view->setDirection(ScrollDirection::Horizontal);
    // Never narrower than the view, so a short row still fills it; a longer row gets its full
    // width, including the gap after the last card.
    view->setContentSize({std::max(x, kPanelView.width), kPanelView.height});
    view->setPosition({centreX() - 435, 76});
    return view;
}

// Pressing a card counts as having seen it: its mark goes, the unlock is dropped and the badge
// falls by one. On a later press there is no mark and no matching entry, and only the tip appears.
void GameManualSingleHeroInfoLayer::onCardPressed(Node* node) {
    if (Node* mark = node->getChildByTag(kMarkTag)) {
        mark->removeFromParent();
    }
    const auto card = static_cast<std::uint32_t>(node->getTag());
    dropNewUnlock(HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO, card, Tab::Cards);
    removeAndForget(cardTip_);
    auto* tip = GameCardTipInfoLayer::create(static_cast<std::uint16_t>(card),
                                             GeneralCardEnhanceStatusNeum{2}, false, true);
    cardTip_ = addChildAt(tip, {}, kTopZ);
}

void GameManualSingleHeroInfoLayer::onCardReleased() {
    removeAndForget(cardTip_);
}

// Removes at most one entry, the first that matches, and redraws the badge of the given tab. With
// cards 12 and 15 new, pressing 12 leaves a badge of 1, and pressing 15 then removes the badge. If
// nothing matches, the badge is left alone.
void GameManualSingleHeroInfoLayer::dropNewUnlock(GameHeroLevelUnlockEnumInfo kind,
                                                  std::optional<std::uint32_t> value, Tab badge) {
    auto& entries = fresh_.elements();
    const auto found = std::ranges::find_if(entries, [&](const Unlock& entry) {
        // The none kind serves as a request for the first talent entry, whatever its kind or
        // value. For other kinds the value is optional, and without it the first entry of that
        // kind is taken.
        if (kind == HERO_LEVEL_UNLOCK_NONE) {
            return isTalentKind(entry.unlockKind);
        }
        return entry.unlockKind == kind && (!value || entry.unlockValue == *value);
    });
    if (found == entries.end()) {
        return;
    }
    entries.erase(found);
    // The recount goes by tab, not by the kind passed in, because the Talents badge sums several
    // kinds. It has to come after the erase.
    const auto counts = [&](const Unlock& entry) {
        switch (badge) {
        case Tab::Cards:
            return entry.unlockKind == HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO;
        case Tab::Skins:
            return entry.unlockKind == HERO_LEVEL_UNLOCK_SKIN;
        default:
            return isTalentKind(entry.unlockKind);
        }
    };
    addBadge(badge, countUnlocks(fresh_, counts));
}

// The enlarged picture

void GameManualSingleHeroInfoLayer::setControlsTouchable(bool touchable) {
    // Switched off as the picture starts to grow and on again only when it is fully back. The skin
    // tiles are covered through their pictures, which are the parts that take touches; before any
    // tile exists the loop does nothing.
    returnButton_->setIsCanTouch(touchable);
    moneyBar_->setAllGameCurrencySpriteIsCanTouch(touchable);
    for (const WeakRef<HeroCardSkinSprite>& tile : skinTiles_) {
        tile->picture()->setIsCanTouch(touchable);
    }
}

// The blocker marks a running animation: it is added here and removed when the movement ends. A
// tap in between finds it and returns, so growing and shrinking cannot overlap.
void GameManualSingleHeroInfoLayer::onResponseHeroCardHDImageSpriteClickedEnd() {
    if (getChildByTag(kBlockerTag) != nullptr) {
        return;
    }
    addTouchBlocker(this, kClosingBlockerPriority, kTopZ, kBlockerTag);
    if (enlarged_) {
        shrinkPicture();
    } else {
        enlargePicture();
    }
}

void GameManualSingleHeroInfoLayer::enlargePicture() {
    setControlsTouchable(false);
    // The picture must stand above the dimming layer, which is added one step below kTopZ.
    picture_->setZOrder(kTopZ);
    // The portrait is round, so it grows upright beside the story instead of turning.
    const float side = winHeight() * 0.86F;
    const Point centre{centreX() - 150, winHeight() / 2};
    Node* story = Node::create();
    story->addChild(ColorLayer::create({0, 0, 0, 200}));
    storyBox_ = addChildAt(story, {}, kTopZ - 1);
    // The scale is the wanted size divided by the unscaled width. In a window 720 high the side is
    // 619.2, so a picture 400 wide ends at scale 1.548.
    picture_->runAction(sequence(
        spawn(moveTo(0.2F, centre), scaleTo(0.2F, side / picture_->getWidth())),
        call({this, [this, centre, side] {
                  // Set only once the picture has arrived, since the next tap decides by this flag
                  // whether to shrink. The frame and the story are added at this point too, as
                  // they are placed around the final position.
                  enlarged_ = true;
                  if (Node* blocker = getChildByTag(kBlockerTag)) {
                      blocker->removeFromParent();
                  }
                  Node* story = storyBox_.get();
                  // The box was made before the animation and may be gone by its end; then there
                  // is nothing to attach the frame and the story to.
                  if (story == nullptr) {
                      return;
                  }
                  addSprite(story, "ui_frame_manual_herobing_01.png",
                            {centre.x - side / 2 - 24, centre.y}, {.tag = kStoryFrameLeftTag});
                  addSprite(story, "ui_frame_manual_herobing_02.png",
                            {centre.x + side / 2 + 24, centre.y}, {.tag = kStoryFrameRightTag});
                  showStoryBeside(story, {centre.x + side / 2 + 60, centre.y + side / 2}, side);
              }})));
}

// Lays the story to the right of the picture. The box is first made at full height, because the
// text must be laid out before its drawn height is known, and is then cut down to fit.
void GameManualSingleHeroInfoLayer::showStoryBeside(Node* story, Point topLeft, float side) {
    constexpr float kMargin = 20;
    // At most 340 wide, less where the window ends sooner. From x 860 in a window of 1280 there is
    // room for 400, so 340 is used; from x 1000 the width is 260.
    const float width = std::min(340.0F, winWidth() - topLeft.x - kMargin);
    NineSliceSprite* box = addPanel(story, "ui_bg_manual_herobigtxtbg.png", {width, side}, {});
    Label* text = addLabel(box, getCurrentSelectedHeroCardInfo()->getHeroCardBackgroundInfo(), {},
                           {.font = kFontBody,
                            .scale = 0.96F,
                            .anchor = kAnchorTop,
                            .width = width - 30,
                            .fitHeight = side - 2 * kMargin});
    // The box holds the story and no more, level with the picture's top.
    const float height = std::min(side, text->getDrawnSize().height + 2 * kMargin);
    // The centre is placed half a height below topLeft, so the top edge stays level whatever the
    // height. A text 300 high gives a box of 340, with the text starting at 320, one margin below
    // the top.
    box->setPreferredSize({width, height});
    box->setPosition(topLeft.x + width / 2, topLeft.y - height / 2);
    text->setPosition(width / 2, height - kMargin);
}

// The reverse of enlarging. The story goes at once, but the picture keeps its high order until it
// is back in place, so it does not slip behind other nodes on the way. The controls and the
// blocker are also released only at the end.
void GameManualSingleHeroInfoLayer::shrinkPicture() {
    removeAndForget(storyBox_);
    picture_->runAction(sequence(spawn(moveTo(0.2F, picturePoint()), scaleTo(0.2F, kPictureScale)),
                                 call({this, [this] {
                                           enlarged_ = false;
                                           picture_->setZOrder(kFrameZ);
                                           setControlsTouchable(true);
                                           if (Node* blocker = getChildByTag(kBlockerTag)) {
                                               blocker->removeFromParent();
                                           }
                                       }})));
}

// Shared drawing

void GameManualSingleHeroInfoLayer::addInfoText(const std::string& text, float x, Color color,
                                                float scale) {
    // Centres the line slightly below the middle of the box and limits it to the space right of x,
    // less 20. In a box 800 wide, a text at x 100 gets 680 and is fitted to that instead of
    // running over the edge.
    addColorLabel(infoBox_.get(), text, {x, infoBox_->getHeight() / 2 - 8},
                  {.scale = scale,
                   .color = color,
                   .anchor = kAnchorLeft,
                   .fitWidth = infoBox_->getWidth() - x - 20});
}

// Adds a buy button showing the price with its currency icon, centred at x and at half the box's
// height. Any currency other than diamonds gets the gold picture and icon.
void GameManualSingleHeroInfoLayer::addPriceButton(Node* box, GameRewardType currency,
                                                   std::uint32_t price, bool affordable,
                                                   NodeCallback onBuy, float x) {
    const bool diamonds = currency == GameRewardType::Diamonds;
    auto* button = ClickableButtonSprite::create(
        diamonds ? "ui_button_buyskin_normal.png" : "ui_button_buytalent_normal.png",
        ClickableButtonLabelStyle{.text = formatText("%u", price),
                                  .font = kFontAmount,
                                  .scale = 1,
                                  .icon = diamonds ? kDiamondIcon : kGoldIcon},
        "", kControlPriority, true, true);
    button->setImageScale(0.85F);
    // Whether the price can be paid is decided by the caller. If it cannot, the button stays
    // visible but is gray and takes no touches, so onBuy is not reached by a tap.
    button->setIsCanTouch(affordable);
    button->setIsShowGray(!affordable);
    button->setOnClick(std::move(onBuy));
    addNode(box, button, {x, box->getContentSize().height / 2});
}

} // namespace grumbleton
