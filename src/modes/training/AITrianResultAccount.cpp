/*
 * Shows one of two training screens from a single dialog class: a chooser of game modes that can
 * swap its two buttons for a treasure panel, or the account of a finished game. Whether a setup
 * was passed at creation decides which one init builds, and the members of the other screen stay
 * empty, so shared entry points test them first. The account is laid out by shares of the window
 * and then corrected from measured boxes, which makes the order of the building steps matter.
 * Afterwards the road's callbacks change the dialogue, and updateReward refreshes the distances.
 */
#include "modes/training/AITrianResultAccount.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/scroll/PageScrollView.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/LabelledButtons.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/training/AITrianRoadLayer.h"
#include "modes/training/TrainingTexts.h"
#include "modes/training/TreasurePanelSprite.h"

namespace grumbleton {
namespace {

constexpr std::size_t kTitleText = 21; ///< Of the lobby's labels.
// Used for sliding out to the left and for coming in from the right; showModes relies on both its
// start offset and its move being built from this one value.
constexpr float kSlide = 1024;
constexpr const char* kSelection = "SFX_General_Selection.mp3";
constexpr Color kDialogueColor{60, 0, 30};
constexpr float kPlateScale = 0.72F;
constexpr float kEdgeMargin = 6;
/// The road, the dialogue and the buttons stand this much lower than their shares of the window
/// would put them, so that the line of the next treasure fits above the road's milestones.
constexpr float kLowerDrop = 24;
constexpr float kPortraitOverPlate = 4;
// fitDistanceLine sets the scale anew from this constant instead of reading the label's current
// one, so repeated calls do not shrink the line further and further.
constexpr float kWillGoScale = 15.0F / 7;
constexpr float kNextTitleScale = 1.2F;
/// The distance to the next treasure stands this share of its title's width right of its middle.
constexpr float kNextShare = 0.65F;
/// Of a distance's text "%d m", the digits: the atlas draws neither the space nor the unit.
constexpr float kDigitsShare = 0.6F;
constexpr float kDistanceGap = 12;
constexpr float kLineMargin = 8;
constexpr float kButtonGap = 16;
/// How far the hero beside the dialogue reaches over the dialogue's paper.
constexpr float kHeroOverPaper = 24;
/// Where a plate's text stands on it.
constexpr float kPlateTextX = 120;
constexpr float kPlateTextY = 16;

/// A plate placed by a share of the window's width would cross its edge in a narrow window.
void keepInsideWindow(Node* plate) {
    if (plate == nullptr) {
        return;
    }
    const Rect box = plate->getBoundingBox();
    // At most one of the two terms is non-zero for a plate that fits between the margins. In a
    // window 960 wide, a plate from 850 to 1010 gives 0 + (954 - 1010) = -56 and moves left by 56.
    const float inside = std::max(kEdgeMargin - box.minX(), 0.0F) +
                         std::min(winWidth() - kEdgeMargin - box.maxX(), 0.0F);
    plate->setPositionX(plate->getPositionX() + inside);
}

} // namespace

AITrianResultAccount* AITrianResultAccount::createSelectPlan() {
    // The empty setup is what makes init build the chooser.
    return make<AITrianResultAccount>(std::nullopt);
}

AITrianResultAccount* AITrianResultAccount::create(int gained, int heroId, bool won, ModeType mode,
                                                   GameRole role, const TrainingAwards* awards) {
    // The awards are read again on later taps on the road and on reward updates, so the table must
    // stay alive as long as the layer is shown.
    return make<AITrianResultAccount>(
        TrainingAccountSetup{gained, heroId, won, mode, role, awards});
}

AITrianResultAccount::AITrianResultAccount(std::optional<TrainingAccountSetup> account)
    : DialogLayer(kPriority), setup_(std::move(account)) {}

bool AITrianResultAccount::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    return setup_ ? initAccount(*setup_) : initSelectPlan();
}

// The chooser

bool AITrianResultAccount::initSelectPlan() {
    const float w = winWidth();
    const float h = winHeight();
    Sprite* background = addSprite(this, "ui_background_gamemode.png", {0.47F * w, 0.5F * h},
                                   {.scale = 1.5F, .z = -100});
    if (background == nullptr) {
        return false;
    }
    background_ = background;
    // The background's unscaled size: everything placed on it uses its own coordinates and is
    // enlarged by its 1.5. Children with scale 2 / 3, the ribbon here and the panel in showPanel,
    // therefore appear at their natural size, 1.5 * 2 / 3 = 1.
    const float bw = background->getWidth();
    const float bh = background->getHeight();
    addSprite(background, "ui_background_gamemode_silkribbon.png", {bw / 2, bh},
              {.scale = 2.0F / 3});
    addLabel(background, languageText().getMainMenuLayerLabelInfo()[kTitleText], {bw / 2, bh},
             {.font = kFontCaption, .scale = 1.5F, .z = 1})
        ->allowLayout(engine::LayoutLicence::RunOut,
                      "the title stands on its ribbon, which rises over the board's top");
    // showModes computes these two places again when the buttons return; change the offsets in
    // both, or the holes come back to a different spot.
    hole1_ = addHole({bw / 2 - 63, bh / 2 + 5}, kHole1Tag, "ui_button_AI1V1_normal.png",
                     kOneVersusOneTag, "ui_button_ai1v1_normal_txt.png", kOneVersusOneRoom);
    hole2_ = addHole({bw / 2 + 63, bh / 2}, kHole2Tag, "ui_button_AI5player_normal.png",
                     kFivePlayersTag, "ui_button_ai5v5_normal_txt.png", kFivePlayersRoom);

    auto* help =
        ZoomInOutButtonSprite::create("ui_mode_help_normal.png", kButtonPriority, true, true);
    help->setHoldForTip({this, [this] { showTip(); }}, {this, [this] { hideTip(); }});
    help_ = addNode(background, help, {bw - 75, 30}, {.z = 3});
    auto* progress =
        ZoomInOutButtonSprite::create("ui_button_mode_progress.png", kButtonPriority, true, true);
    progress->setOnClick({this, [this] { toggleProgress(); }});
    progress_ = addNode(background, progress, {75, 30}, {.z = 3, .tag = kProgressTag});
    // onTouchBegan ignores outside taps until both flags are set, so they come last, once the
    // chooser is complete. The account never sets isChooser_, which keeps outside taps from
    // closing it.
    isChooser_ = true;
    touchReady_ = true;
    return true;
}

// Builds one mode's button in its hole: ribbon and caption lie one z step in front of the button,
// the flames behind it. The room is captured by value, so each button keeps its own.
Node* AITrianResultAccount::addHole(Point at, int tag, const char* button, int buttonTag,
                                    const char* caption, int room) {
    Sprite* hole = addSprite(background_.get(), "ui_button_backgroundhole.png", at,
                             {.scale = 0.8F, .z = 1, .tag = tag});
    const Point middle = hole->getContentCenter();
    auto* press =
        ZoomInOutPlusLabelButtonSprite::create(button, "", false, kButtonPriority, true,
                                               ZoomInOutPlusLabelButtonSprite::kExclamationBadge);
    press->registSubButtonClickDelegate({this, [this, room](Node* pressed) {
                                             playSound("SFX_General_GameStart.mp3");
                                             // The room is stored before the owner is called, so
                                             // the callback can already ask for it.
                                             roomType_ = room;
                                             if (modeChosen_) {
                                                 modeChosen_(pressed);
                                             }
                                         }});
    addNode(hole, press, middle, {.z = tag == kHole1Tag ? 1 : 2, .tag = buttonTag});
    const int front = tag == kHole1Tag ? 2 : 3;
    addSprite(hole, "ui_button_Silk ribbon.png", {hole->getWidth() / 2, 60}, {.z = front});
    addSprite(hole, caption, {hole->getWidth() / 2, 17}, {.scale = 0.8F, .z = front});
    // The flames are optional: if the particle file does not load, the hole works without them.
    // Grouped positioning makes the particles move along with the hole when it slides, instead of
    // trailing behind.
    if (ParticleSystem* fire = ParticleSystem::create("ui_Particle_mode_openfire.plist")) {
        fire->setPositionType(PositionType::Grouped);
        addNode(hole, fire, middle, {.z = -1});
    }
    return hole;
}

void AITrianResultAccount::showTip() {
    playSound(kSelection);
    // Clears a tip that is still up, so a second press replaces it. It also puts the normal
    // picture back on the help button, which is why the glowing one is set only at the end.
    hideTip();
    std::string joined;
    for (const std::string& line : gameData().dojo().getAITrainAwardZeroMeter()) {
        joined += line + "\n";
    }
    ExLabelBMFont* label = ExLabelBMFont::create(joined, kFontBody, 380, TextAlignment::Left);
    label->setColor(kBlack);
    label->setAnchorPoint({0, 0});
    // The panel is the label plus 20 on each side: 380 + 40 = 420 wide, and as high as the wrapped
    // text needs.
    tip_ =
        addPanel(this, "ui_frame_portrait_tips.png", {420, label->getHeight() + 40},
                 {0.5F * winWidth(), 0.375F * winHeight()}, {.anchor = Point{0.5F, 1}, .z = 255});
    addNode(tip_.get(), label, {20, 20});
    help_->setDisplayFrame(spriteFrame("ui_mode_help_glow.png"));
}

void AITrianResultAccount::hideTip() {
    removeAndForget(tip_);
    if (help_) {
        help_->setDisplayFrame(spriteFrame("ui_mode_help_normal.png"));
    }
}

void AITrianResultAccount::toggleProgress() {
    playSound(kSelection);
    // Flipped first, so from here on the flag names the view that is coming. The button stays
    // locked while the views change; showPanel passes its unlocking to the panel, showModes does
    // it after the last move.
    modesShown_ = !modesShown_;
    ZoomInOutButtonSprite* progress = progress_.get();
    progress->setIsCanTouch(false);
    progress->setIsShowGray(true);
    if (modesShown_) {
        progress->setDisplayFrame(spriteFrame("ui_button_mode_progress.png"));
        showModes();
    } else {
        progress->setDisplayFrame(spriteFrame("ui_button_mode_ruturn.png"));
        showPanel();
    }
}

void AITrianResultAccount::showPanel() {
    for (Node* hole : {hole1_.get(), hole2_.get()}) {
        // Scaling to 0 in no time hides the holes with their buttons after the slide, but they
        // stay children of the background for showModes to bring back.
        hole->runAction(sequence(moveBy(0.2F, {-kSlide, 0}), scaleTo(0, 0)));
    }
    const auto unlock = [this] {
        progress_->setIsCanTouch(true);
        progress_->setIsShowGray(false);
    };
    const auto lock = [this] {
        progress_->setIsCanTouch(false);
        progress_->setIsShowGray(true);
    };
    auto* panel =
        TreasurePanelSprite::create(0, playerInfo().getPlayerDistance(), NodeCallback{this, unlock},
                                    NodeCallback{this, lock}, NodeCallback{this, lock});
    if (panel == nullptr) {
        // Without a panel nobody would call unlock, and the player could not switch back to the
        // modes, whose buttons have already left.
        unlock();
        return;
    }
    panel->setIsEventTreasureBoardShowEndEvent(true);
    Sprite* background = background_.get();
    // Removed by tag and not through panel_, because showModes empties panel_ at once while the
    // old panel is still sliding out and removes itself only afterwards.
    background->removeChildByTag(kPanelTag);
    panel_ =
        addNode(background, panel, {background->getWidth() / 2, background->getHeight() / 2 + 10},
                {.scale = 2.0F / 3, .z = 4, .tag = kPanelTag});
    panel->showWithAnimationFirst();
}

void AITrianResultAccount::showModes() {
    if (TreasurePanelSprite* panel = panel_.get()) {
        panel->runAction(sequence(moveBy(0.2F, {-kSlide, 0}), hide(), removeSelf()));
        panel_.reset();
    }
    Node* second = hole2_.get();
    for (Node* hole : {hole1_.get(), second}) {
        // Must match the places given in initSelectPlan; the current position cannot serve, since
        // showPanel has moved the hole away.
        const Point home =
            hole == second
                ? Point{background_->getWidth() / 2 + 63, background_->getHeight() / 2}
                : Point{background_->getWidth() / 2 - 63, background_->getHeight() / 2 + 5};
        // A slide left over from showPanel would go on moving the hole and end by scaling it to 0.
        hole->stopAllActions();
        hole->setPosition(home + Point{kSlide, 0});
        hole->setScale(0.8F);
        // Starting 1024 right of home, the hole moves by -1054 and then by 30: it overshoots by 30
        // and ends exactly at home, since -1054 + 30 = -1024.
        std::vector<Action> steps{moveBy(0.2F, {-kSlide - 30, 0}), moveBy(0.1F, {30, 0})};
        // Both holes take the same 0.3 seconds, so one unlocking step at the end of the second is
        // enough.
        if (hole == second) {
            steps.push_back(call(this, [this] {
                progress_->setIsCanTouch(true);
                progress_->setIsShowGray(false);
            }));
        }
        hole->runAction(sequence(std::move(steps)));
    }
}

// Claims the touch on every path, whether or not it leads to closing. The layer does not close
// itself here: it only tells the owner through close_.
bool AITrianResultAccount::onTouchBegan(const Touch& touch) {
    DialogLayer::onTouchBegan(touch);
    if (!touchReady_ || !isChooser_ || !background_) {
        return true;
    }
    const Sprite* background = background_.get();
    // The area that counts as inside is larger than the board, which leaves room for what juts out
    // over its edges. A picture 400 wide at scale 1.5 is 600 on screen and gives 1050, so 525 to
    // either side of its centre.
    const Size size{1.75F * background->getWidth() * background->getScale(),
                    1.5F * background->getHeight() * background->getScale()};
    const Point centre = background->getPosition();
    const Rect inside{centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                      size.height};
    if (takeOutsideTouch(touch, inside) && close_) {
        close_(this);
    }
    return true;
}

void AITrianResultAccount::playAnimiateWhenCloseCurrentLayer() {
    // An empty dialog covers this layer during the 0.2 seconds it takes to shrink and go. As a
    // child it is removed together with the layer.
    addChild(DialogLayer::create(-500), 255);
    playSound(sounds::kCloseWindow);
    runAction(sequence(easeSineIn(scaleTo(0.15F, 0)), delay(0.05F), removeSelf()));
}

// The account of a game

bool AITrianResultAccount::initAccount(const TrainingAccountSetup& setup) {
    awards_ = setup.awards;
    // The steps below dereference awards_ without asking again, so an account without a table
    // fails here, before anything is added.
    if (awards_ == nullptr) {
        return false;
    }
    addChild(ColorLayer::create(Rgba{0, 0, 0, 150}));
    // The order counts: updateReward writes into labels made by the figures and passes the
    // distance to the road, whose callbacks in turn use the page view and the dialogue. All of
    // these have to exist by then.
    addAccountFigures(setup.heroId, setup.won, setup.mode, setup.role);
    addRoad();
    addAccountButtons();
    addDialogue(setup.heroId);
    updateReward(setup.gained);
    return true;
}

void AITrianResultAccount::addAccountFigures(int heroId, bool won, ModeType mode, GameRole role) {
    const float w = winWidth();
    const float h = winHeight();
    const GameManualLanguageTextInfo& texts = languageText();
    addSprite(this, "ui_background_Scoreboard_Reward.png", {0.5F * w, 0.68F * h}, {.z = 6});
    const Sprite* banner =
        addSprite(this, won ? "ui_label_Scoreboard_youwin.png" : "ui_label_Scoreboard_youlose.png",
                  {0.5F * w, 0.84F * h}, {.z = 4});
    // Anchored at its lower left corner: fitDistanceLine takes the label's position as the start
    // of the line and as its lower edge.
    ExLabelBMFont* willGo = addLabel(
        this, texts.getAITrianResultAccountWillGo(), {0.305F * w, 0.705F * h},
        {.font = kFontBody, .scale = kWillGoScale, .color = kRed, .anchor = Point{0, 0}, .z = 7});
    willGo_ = willGo;
    // The distance walked rises to just under the banner, so that the next treasure's line fits
    // between it and the road's milestones.
    if (banner != nullptr) {
        // Only ever raises the label. With the banner's lower edge at 600 and the words' top at
        // 570 the rise is 26; a negative rise counts as 0.
        const float rise = banner->getBoundingBox().minY() - 4 - willGo->getBoundingBox().maxY();
        willGo->setPositionY(willGo->getPositionY() + std::max(rise, 0.0F));
    }
    // Place and scale are left open here; fitDistanceLine sets both once the real number is in.
    // The unit is a child of the digits, so it moves and shrinks with them.
    auto* gained = LabelAtlas::create("0", "ui_Scoreboard_ai_number.png", 36, 42, '0');
    gainedLabel_ = addNode(this, gained, {}, {.z = 7});
    metreSign_ =
        addSprite(gained, "ui_Scoreboard_ai_number_meter.png", {}, {.anchor = Point{0, 0}});
    ExLabelBMFont* title =
        addLabel(this, texts.getAITrianResultAccountNextAward(), {0.48F * w, 0.69F * h},
                 {.font = kFontBody, .scale = kNextTitleScale, .color = {255, 100, 100}, .z = 7});
    nextTitle_ = title;
    // No higher than just under the distance walked, which its given place would touch.
    const float under = willGo->getBoundingBox().minY() - title->getBoundingBox().size.height / 2;
    title->setPositionY(std::min(title->getPositionY(), under));
    auto* next = LabelAtlas::create("0", "ui_Scoreboard_ai_number.png", 36, 42, '0');
    next->setScale(0.4F);
    nextLabel_ =
        addNode(this, next,
                {title->getPositionX() + kNextShare * title->getWidth() * title->getScaleX(),
                 title->getPositionY() - 8},
                {.z = 7});
    // The atlas has digits only: the unit stands after them, as after the distance walked.
    nextMetreSign_ =
        addSprite(next, "ui_Scoreboard_ai_number_meter.png", {}, {.anchor = Point{0, 0}});
    // The shield has to be there before the plates, which measure how much of them it covers.
    // fitDistanceLine later uses it as the right limit of the distance line.
    roleShield_ =
        addSprite(this, getRoleSpriteFrameNameAsRole(role), {0.77F * w, 0.8F * h}, {.z = 5});
    addRoleAndModePlates(mode, role);
    addHeroPlate(heroId);
}

void AITrianResultAccount::addRoleAndModePlates(ModeType mode, GameRole role) {
    const float w = winWidth();
    const float h = winHeight();
    // The two plates stand one over the other, the upper one in front, and each text is centred
    // on the given 120, as wide as the plate leaves on its nearer side. In a narrow window the
    // role's shield covers the plates' left end: the text is then centred on what it leaves.
    const Sprite* shield = roleShield_.get();
    const auto plate = [this, shield](Point at, int z, const std::string& text, float scale) {
        Sprite* sprite =
            addSprite(this, "ui_background_Scoreboard_heronameandmode.png", at, {.z = z});
        // Comes before the measuring below, as moving the plate changes how much of it the shield
        // covers.
        keepInsideWindow(sprite);
        const float covered = shield != nullptr ? shield->getBoundingBox().maxX() -
                                                      sprite->getBoundingBox().minX() + kLineMargin
                                                : 0;
        float middle = kPlateTextX;
        float room = 2 * std::min(kPlateTextX, sprite->getWidth() - kPlateTextX) - 8;
        // Centred on 120, the text on a plate 200 wide has 2 * 80 - 8 = 152 and runs from 44 to
        // 196. It is moved once the shield covers more than 240 - 200 = 40: with 60 covered, the
        // middle becomes 130 and the room 132, so the text runs from 64 to 196.
        if (covered > 2 * kPlateTextX - sprite->getWidth()) {
            middle = (covered + sprite->getWidth()) / 2;
            room = sprite->getWidth() - covered - kLineMargin;
        }
        fitNameToPlate(
            addLabel(sprite, text, {middle, kPlateTextY}, {.font = kFontBody, .scale = scale}),
            {room, sprite->getHeight() - 2});
    };
    plate({0.9F * w, 0.84F * h}, 5, getRoleTextAsRole(role), 1.5F);
    plate({0.9F * w, 0.8F * h}, 4, getModeSpriteFrameNameAsMode(mode), 1);
}

void AITrianResultAccount::addHeroPlate(int heroId) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    // A hero missing from the table leaves the account without portrait and name; fitDistanceLine
    // then lets the line start at the window's margin.
    if (hero == nullptr) {
        return;
    }
    const float w = winWidth();
    const float h = winHeight();
    Sprite* portrait =
        addSprite(this, hero->getHeroCardTachieImageName(), {0.2F * w, 0.8F * h}, {.z = 5});
    portrait_ = portrait;
    Sprite* namePlate = addSprite(this, "ui_background_Scoreboard_heronameandmode.png",
                                  {0.1F * w, 0.8F * h}, {.scale = kPlateScale, .z = 4});
    namePlate->setFlipX(true);
    keepInsideWindow(namePlate);
    // In a narrow window the portrait would hide the name: it moves right, off the plate.
    const float clear = namePlate->getBoundingBox().maxX() - kPortraitOverPlate +
                        portrait->getBoundingBox().size.width / 2;
    portrait->setPositionX(std::max(portrait->getPositionX(), clear));
    addLabel(namePlate, hero->getHeroCardName(), {110, kPlateTextY},
             {.font = kFontBody,
              .fitWidth = namePlate->getWidth() - 20,
              .fitHeight = namePlate->getHeight() - 2});
}

/// The distance walked runs from its given place to its unit; where the hero's portrait and the
/// role's shield leave less room than that, it moves left and then shrinks, into the room between.
void AITrianResultAccount::fitDistanceLine() {
    ExLabelBMFont* willGo = willGo_.get();
    Node* gained = gainedLabel_.get();
    if (willGo == nullptr || gained == nullptr) {
        return;
    }
    // The share is exact for three digits: "250 m" has five characters, three of them digits, and
    // 3 / 5 is 0.6.
    const float digits = kDigitsShare * gained->getWidth();
    metreSign_->setPosition(digits + 0.5F * metreSign_->getWidth(), 0);
    // The line's length at full size: words, gap, digits, half a unit's width of space and the
    // unit itself.
    const float natural = willGo->getWidth() * kWillGoScale + kDistanceGap + digits +
                          0.5F * metreSign_->getWidth() + metreSign_->getWidth();
    const float top = willGo->getPositionY() + willGo->getHeight() * kWillGoScale;
    const float bottom = willGo->getPositionY();
    // Portrait and shield limit the line only if they overlap it in height; otherwise the window's
    // margins do.
    const auto beside = [top, bottom](const Node* node) {
        const Rect box = node->getBoundingBox();
        return box.minY() < top && box.maxY() > bottom;
    };
    const float lowest = portrait_ && beside(portrait_.get())
                             ? portrait_->getBoundingBox().maxX() + kLineMargin
                             : kEdgeMargin;
    const float highest = roleShield_ && beside(roleShield_.get())
                              ? roleShield_->getBoundingBox().minX() - kLineMargin
                              : winWidth() - kEdgeMargin;
    // Say the line starts at 293 by its share and the room runs from 200 to 700. A length of 450
    // moves the start to 250 at full size; a length of 600 starts at 200 and shrinks to 500 / 600,
    // about 0.83, which fills the room exactly.
    const float left = std::max(std::min(0.305F * winWidth(), highest - natural), lowest);
    const float fit = std::min(1.0F, (highest - lowest) / natural);
    willGo->setScale(kWillGoScale * fit);
    willGo->setPositionX(left);
    gained->setScale(fit);
    // The offset from the start shrinks with the line, gap included, so the digits keep their
    // distance to the words in proportion.
    gained->setPosition(left + (willGo->getWidth() * kWillGoScale + kDistanceGap) * fit,
                        bottom + 5 * fit);
    // The line under it is never the larger of the two.
    ExLabelBMFont* title = nextTitle_.get();
    Node* next = nextLabel_.get();
    // Reached when fit falls below 1.2 / (15 / 7) = 0.56. The number beside the title is placed by
    // the title's drawn width, so it has to follow the new scale.
    if (title != nullptr && next != nullptr && kWillGoScale * fit < kNextTitleScale) {
        title->setScale(kWillGoScale * fit);
        next->setPositionX(title->getPositionX() +
                           kNextShare * title->getWidth() * title->getScaleX());
    }
}

void AITrianResultAccount::addRoad() {
    auto* road = AITrianRoadLayer::create(awards_);
    // Without a road the account still works: road_ stays empty, and the methods that feed it
    // distances test it first.
    if (road == nullptr) {
        return;
    }
    road_ = road;
    road->registerTreasureClickedEventDelegate({this, &AITrianResultAccount::treasureUpdate});
    road->registersetDialogContentCallBack({this, &AITrianResultAccount::SetContent});
    auto* view =
        PageScrollView::createWithLRButton(road, road->getViewSize(), kButtonPriority,
                                           "ui_button_Scoreboard_ai_schedule_previous_normal.png",
                                           "ui_button_Scoreboard_ai_schedule_next_normal.png");
    view->setTouchEnable(false);
    // A road half as wide as a 4:3 window, a quarter of its width in: centred, with the page
    // buttons a twentieth of that window's width outside its ends, whatever the road's width.
    const float reach = 0.05F * std::min(winWidth(), winHeight() * 4 / 3);
    const float width = road->getViewSize().width;
    view->setRightButtonPosition({width + reach, 50});
    view->setLeftButtonPosition({-reach, 50});
    pageView_ = addNode(this, view, {(winWidth() - width) / 2, 390 - kLowerDrop}, {.z = 7});
    // Opens at the stretch the player's total distance lies in, not at the start of the road.
    view->scrollToPage(stretchOf(*awards_, playerInfo().getPlayerDistance()));
    // Registered last, because the callback uses pageView_, which is set just above.
    road->registerPageAddEventDelegate({this, [this] { pageView_->scrollToNextPage(); }});
}

void AITrianResultAccount::addAccountButtons() {
    const float y = 0.2F * winHeight() - kLowerDrop;
    // The order is shared: the same index picks the button, its plate and the callback, both in
    // the click handler below and in lockUnwiredButtons. Reordering one list means reordering all
    // of them.
    const std::array<std::pair<const char*, float>, 4> buttons{
        std::pair{"ui_button_Scoreboard_again.png", 0.31F},
        {"ui_button_Scoreboard_return.png", 0.45F},
        {"ui_button_Scoreboard_Twitter.png", 0.59F},
        {"ui_button_Scoreboard_facebook.png", 0.7F}};
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const auto& [picture, share] = buttons[index];
        const float x = share * winWidth();
        auto* plate = addSprite(this, "ui_button_Scoreboard_bg.png", {x, y - 2}, {.z = 3});
        auto* button = ZoomInOutButtonSprite::create(picture, kButtonPriority, true, false);
        // The handler looks the callback up at the moment of the press, so callbacks registered
        // after the buttons were built take effect.
        button->setOnClick(
            {this, [this, index](Node* pressed) {
                 const NodeCallback* chosen[] = {&again_, &return_, &firstShare_, &secondShare_};
                 if (*chosen[index]) {
                     (*chosen[index])(pressed);
                 }
             }});
        addNode(this, button, {x, y}, {.z = 4});
        buttons_[index] = button;
        buttonPlates_[index] = plate;
    }
    spaceAccountButtons();
    lockUnwiredButtons();
}

/// In a narrow window the shares of its width would set the buttons edge to edge: the row keeps
/// its middle and opens to a gap between them.
void AITrianResultAccount::spaceAccountButtons() {
    float width = 0;
    // Starts at the window's width, an upper bound for a gap, and ends as the smallest gap between
    // neighbours.
    float narrowest = winWidth();
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        width += buttons_[index]->getWidth();
        if (index > 0) {
            narrowest = std::min(narrowest, buttons_[index]->getBoundingBox().minX() -
                                                buttons_[index - 1]->getBoundingBox().maxX());
        }
    }
    if (narrowest >= kButtonGap) {
        return;
    }
    const float middle =
        (buttons_.front()->getBoundingBox().minX() + buttons_.back()->getBoundingBox().maxX()) / 2;
    // Four buttons 100 wide need 400 + 3 * 16 = 448. Around a middle of 512 the row starts at 288,
    // with centres at 338, 454, 570 and 686.
    float x = middle - (width + kButtonGap * static_cast<float>(buttons_.size() - 1)) / 2;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const float half = buttons_[index]->getWidth() / 2;
        buttons_[index]->setPositionX(x + half);
        buttonPlates_[index]->setPositionX(x + half);
        x += 2 * half + kButtonGap;
    }
}

void AITrianResultAccount::lockUnwiredButtons() {
    const NodeCallback* wired[] = {&again_, &return_, &firstShare_, &secondShare_};
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // registTouchEventListener calls this as well, possibly on a layer without these buttons,
        // so missing ones are passed over.
        if (ZoomInOutButtonSprite* button = buttons_[index].get()) {
            button->setIsCanTouch(static_cast<bool>(*wired[index]));
            button->setIsShowGray(!*wired[index]);
        }
    }
}

void AITrianResultAccount::addDialogue(int heroId) {
    const float w = winWidth();
    const float h = winHeight();
    Sprite* background = addSprite(this, "ui_Scoreboard_ai_talk_background.png",
                                   {0.5F * w, 0.4F * h - kLowerDrop}, {.z = 3});
    // The scroll view leaves 50 free at each side of the paper and 20 above and below; its corner
    // further down is set in by the same amounts.
    dialogViewSize_ = {background->getWidth() - 100, background->getHeight() - 40};
    auto* content = Node::create();
    dialogContent_ = content;
    auto* view = VerticalScrollView::createWithBar(content, dialogViewSize_, -10);
    // Where the dialogue background lies in a window of the design's width, whatever the width.
    dialogView_ = addNode(this, view,
                          {background->getPositionX() - background->getWidth() / 2 + 50,
                           background->getPositionY() - background->getHeight() / 2 + 20},
                          {.z = 9});
    heroPicture_ = addSprite(this, "ui_Scoreboard_role_unknown.png",
                             {0.22F * w, 0.4F * h - kLowerDrop}, {.z = 2});
    // The hero speaks the dialogue, so it stands at the paper's side: behind the paper in a narrow
    // window it would hardly show, and in a wide one it would stand apart from its words.
    heroPicture_->setPositionX(background->getBoundingBox().minX() + kHeroOverPaper -
                               heroPicture_->getBoundingBox().size.width / 2);
    const int distance = playerInfo().getPlayerDistance();
    setDialogContent(dialogueAt(*awards_, distance));
    const int stretch = std::clamp(stretchOf(*awards_, distance), 0, awards_->count() - 1);
    setTreasureHeroSpr(awards_->empty() ? heroId : awards_->at(stretch).getHeroID());
}

void AITrianResultAccount::setDialogContent(const ArrayList<std::string>& texts) {
    // The road's callbacks may ask for a text while there is no dialogue yet; the request is then
    // dropped.
    Node* content = dialogContent_.get();
    if (content == nullptr) {
        return;
    }
    content->removeAllChildren();
    dialogTexts_.assign(texts.begin(), texts.end());
    std::vector<ExLabelBMFont*> labels;
    // Two passes: the first wraps the texts and adds up their heights, the second places them.
    // Positions count from the bottom, so the total must be known before the first text can stand
    // at the top.
    float height = 10;
    for (const std::string& text : texts) {
        ExLabelBMFont* label =
            ExLabelBMFont::create(text, kFontBody, dialogViewSize_.width - 30, TextAlignment::Left);
        label->setLineBreakWithoutSpace(true);
        label->setColor(kDialogueColor);
        labels.push_back(label);
        height += label->getHeight() + 5;
    }
    // At least the view's height, so that short texts start at its top. Two labels 30 high need 10
    // + 35 + 35 = 80; in a view 150 high the height becomes 150 and their centres lie at 135 and
    // 100.
    height = std::max(height, dialogViewSize_.height);
    float above = 0;
    for (ExLabelBMFont* label : labels) {
        addNode(content, label,
                {3 + label->getWidth() / 2, height - above - label->getHeight() / 2});
        above += label->getHeight() + 5;
    }
    content->setContentSize({dialogViewSize_.width, height});
    // The view is told the new size too, since its scroll range has to follow the text that is now
    // shown.
    dialogView_->setExContentSize({dialogViewSize_.width, height});
}

void AITrianResultAccount::setTreasureHeroSpr(int heroId) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    // An unknown hero or a missing picture leaves the one shown before in place.
    if (hero != nullptr && heroPicture_) {
        if (SpriteFrame* frame = spriteFrame(hero->getHeroCardTachieImageName())) {
            heroPicture_->setDisplayFrame(frame);
        }
    }
}

// Takes two kinds of nodes from the road: a treasure box, which brings its own text and hero, or a
// node whose tag counts the stops. Tag 0 is the start and changes only the text; a tag above the
// number of stops does nothing.
void AITrianResultAccount::treasureUpdate(Node* node) {
    AITrianRoadLayer* road = road_.get();
    if (auto* box = dynamic_cast<AITrianRoadItem*>(node)) {
        setDialogContent(box->getDialogContent());
        setTreasureHeroSpr(box->getHeroId());
        // The old selection is cleared first, or it would take the new one with it.
        road->clearSelected();
        box->showLight();
        box->setSelected(true);
    } else if (node != nullptr && node->getTag() == 0) {
        setDialogContent(gameData().dojo().getAITrainAwardZeroMeter());
    } else if (node != nullptr && node->getTag() <= awards_->count()) {
        // Tag 3 means the third stop, which is entry 2 of the table. Its last item supplies the
        // text; a stop without items keeps the old text but still changes the hero.
        const AITrainAward& before = awards_->at(node->getTag() - 1);
        const ArrayList<AITrainAwardItem>& items = before.getAwardItemList();
        if (!items.empty()) {
            setDialogContent(items.back().getAwardContext());
        }
        setTreasureHeroSpr(before.getHeroID());
        road->clearSelected();
    }
}

void AITrianResultAccount::SetContent(Node* box) {
    // Changes text and hero like a tap on a box, but leaves the road's selection as it is.
    if (auto* item = dynamic_cast<AITrianRoadItem*>(box)) {
        setDialogContent(item->getDialogContent());
        setTreasureHeroSpr(item->getHeroId());
    }
}

void AITrianResultAccount::registTouchEventListener(NodeCallback again, NodeCallback back,
                                                    NodeCallback firstShare,
                                                    NodeCallback secondShare) {
    again_ = std::move(again);
    return_ = std::move(back);
    firstShare_ = std::move(firstShare);
    secondShare_ = std::move(secondShare);
    // Buttons are locked while they have no callback, so the state is worked out again here. An
    // empty callback keeps its button gray.
    lockUnwiredButtons();
}

std::string AITrianResultAccount::getNextAwardText() const {
    return formatText("%d m", distanceToNextStop(*awards_, playerInfo().getPlayerDistance()));
}

void AITrianResultAccount::updateReward(int gained) {
    // Gives null on the chooser, which has no such label, so the call does nothing there.
    auto* label = dynamic_cast<LabelAtlas*>(gainedLabel_.get());
    if (label == nullptr) {
        return;
    }
    label->setString(formatText("%d m", gained));
    // Needs the new text in place, because it measures the label's width.
    fitDistanceLine();
    if (AITrianRoadLayer* road = road_.get()) {
        road->rewardSmallMan(gained);
    }
    if (auto* next = dynamic_cast<LabelAtlas*>(nextLabel_.get())) {
        // Two different distances meet here: `gained` is what this call was given, while the way
        // to the next treasure is reckoned from the player's total.
        next->setString(getNextAwardText());
        nextMetreSign_->setPosition(
            kDigitsShare * next->getWidth() + 0.5F * nextMetreSign_->getWidth(), 0);
    }
}

void AITrianResultAccount::showHeroAward() {
    // Moves the road's figure text to the player's total distance, unlike updateReward, which
    // passes on the distance gained.
    updateSmallManDistanceStr(playerInfo().getPlayerDistance());
}

void AITrianResultAccount::updateSmallManDistanceStr(int distance) {
    if (AITrianRoadLayer* road = road_.get()) {
        road->updateSmallManDistanceStr(distance);
    }
}

} // namespace grumbleton
