/*
 * Builds one hero's card inside a frame sprite and fills that frame again from the hero's record
 * whenever it is asked to. The frame is made once in init; updateCurrentHero empties it and adds
 * the picture, bar, level and plates anew, so pointers to its children do not outlive a refresh.
 * Later calls find the bar and the practising plate by their tags on the frame. Presses on the
 * picture come back through two handlers, which start or cancel a delayed tip and call the
 * callbacks handed in by the owner. The selection particles hang on the card itself, beside the
 * frame, so a refresh leaves them running.
 */
#include "modes/academy/GameAcademyHeroSprite.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroExperience.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr const char* kFramePicture = "u_devilstower_heroframe_02.png";
constexpr const char* kPlatePicture = "u_magicacademy_heroframe_02.png";
constexpr int kPractisingText = 20;
constexpr float kTipDelay = 0.1F;
constexpr int kTipActionTag = 0x7A1;
constexpr Color kPlateTextColor{40, 142, 57};
/// Where the level line starts when the number comes first.
constexpr float kLevelCornerX = 19;
/// The green outline round the chosen card's frame: the outline's picture is drawn for the
/// tower's taller slots, so it is brought down to the square card here.
constexpr Point kSelectionScale{1.4F, 0.94F};

} // namespace

bool GameAcademyHeroSprite::isAtTheAcademy() const {
    // Compared with Idle instead of listing the busy states, so a further status would count as
    // busy too.
    return hero_->getCurrentHeroWhetherPracticeStatusFlag() != HeroPracticeStatusInfo::Idle;
}

bool GameAcademyHeroSprite::init() {
    if (!Node::init()) {
        return false;
    }
    auto* frame = GraySprite::create(kFramePicture, kPicturePriority, false);
    setContentSize(frame->getContentSize());
    setAnchorPoint(kAnchorCenter);
    // The frame must be stored before the update below, which reads frame_ at once and does not
    // test it.
    frame_ = addNode(this, frame, getContentCenter());
    updateCurrentHero();
    return true;
}

void GameAcademyHeroSprite::registPlayerImageClickDelegate(NodeCallback select,
                                                           NodeCallback showTip,
                                                           NodeCallback hideTip) {
    // Empty callbacks are accepted: the handlers test each one before calling it.
    select_ = std::move(select);
    showTip_ = std::move(showTip);
    hideTip_ = std::move(hideTip);
}

void GameAcademyHeroSprite::updateCurrentHero() {
    Sprite* frame = frame_.get();
    // This also drops the status plates, which are added again below, and a bar that was hidden
    // comes back visible.
    frame->removeAllChildren();
    const float width = frame->getWidth();
    const float height = frame->getHeight();

    auto* picture = ZoomInOutButtonSprite::create(
        skinPicture(hero_->getHeroDefaultSkinID(), SkinPicture::Small), kPicturePriority, false,
        false);
    picture->setScaleFactor(1);
    picture->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    picture->setOnBegan({this, &GameAcademyHeroSprite::responseHeroCardClickedBegain});
    picture->setOnClick({this, &GameAcademyHeroSprite::responseHeroCardClickedEnd});
    picture_ = addNode(frame, picture, {width / 2 + 2, height / 2 + 4}, {.z = 3});
    picture->setScaleX(1.3F);
    picture->setScaleY(1.4F);

    Sprite* track =
        addSprite(frame, "u_magicacademy_smallexp1.png", {}, {.z = 3, .tag = kBarBackgroundTag});
    // The track hangs just under the picture, so the picture has to be placed first.
    track->setPosition({width / 2, picture->getPositionY() - picture->getHeight() / 2 - 4});
    auto* bar = ProgressTimer::createBar("u_magicacademy_smallexp2.png");
    const std::uint32_t most = hero_->getCurrentHeroPracticeMaxExperience();
    // A maximum of 0 gives an empty bar instead of a division by zero. The 100.0 keeps the sum in
    // floating point: 250 of 1000 gives 0.1 * 250 = 25, where whole numbers would give 100 / 1000
    // = 0.
    bar->setPercentage(
        most == 0 ? 0
                  : static_cast<float>(100.0 / most * hero_->getCurrentHeroPracticeExperience()));
    bar->setCascadeOpacityEnabled(true);
    addNode(frame, bar, track->getPosition(), {.z = 3, .tag = kBarTag});

    // Depth 10 lays this second frame over the picture and the bar, which are at 3.
    addSprite(frame, "u_magicacademy_heroframe_01.png", {width / 2, height / 2}, {.z = 10});
    const LevelWords words = levelWords();
    ExLabelBMFont* caption =
        addLabel(frame, words.before, {}, {.font = kFontAmount, .scale = 0.7F, .z = 10});
    // The position depends on the label's own size, so it can be set only once the label has its
    // text.
    caption->setPosition({caption->getWidth() - 2, height - caption->getHeight() + 12});
    // The number follows the level word on its line: set under it, the two read as separate marks.
    const float captionEnd =
        caption->getPositionX() + caption->getWidth() * caption->getScale() / 2;
    // The caption is centred on its position, so its end is half its scaled width further right. A
    // caption 60 wide sits at x 58 and ends at 58 + 60 * 0.7 / 2 = 79, and the number starts at
    // 80.
    ExLabelBMFont* number = addLabel(
        frame, formatText("%u", hero_->getCurrentHeroPracticeLevel()) + words.after,
        {captionEnd + 1, caption->getPositionY()},
        {.font = kFontAmount, .scale = 0.7F, .anchor = kAnchorLeft, .z = 10, .tag = kLevelTag});
    if (words.before.empty()) {
        // A language that writes its level word after the number: that line starts the corner.
        number->setPosition({kLevelCornerX, height - number->getHeight() + 12});
    }

    // This plate carries no tag, so updateHeroPraticeStatus(false) does not take it away. A hero
    // that is both at the top and practising gets two plates.
    if (hero_->getCurrentHeroPracticeLevel() >= kMaxHeroLevel) {
        createHeroStatusSprite(topLevelText());
    }
    // The practice status is looked at only for an owned hero. Otherwise the plate and the lock go
    // to depth 255, above everything else on the card.
    if (hero_->getHeroBoughtStatus()) {
        if (isAtTheAcademy()) {
            updateHeroPraticeStatus(true);
        }
    } else {
        addPanel(frame, kPlatePicture, getContentSize(), {width / 2, height / 2}, {.z = 255});
        addSprite(frame, "ui_icon_manual_lock.png", {width / 2, height / 2 + 4},
                  {.scale = 1.25F, .z = 255});
    }
    // Lets a fade of the frame reach the parts inside it.
    frame->setCascadeOpacityEnabled(true);
}

void GameAcademyHeroSprite::createHeroStatusSprite(const std::string& text, int tag) {
    Sprite* frame = frame_.get();
    // The plate covers the whole card at depth 100: above the picture, bar and level, below the
    // lock's plate.
    NineSliceSprite* plate = addPanel(frame, kPlatePicture, getContentSize(),
                                      frame->getContentCenter(), {.z = 100, .tag = tag});
    // The green reads on the faded card only with the font's dark outline.
    addLabel(plate, text, {plate->getWidth() / 2, plate->getHeight() / 2 - 16},
             {.font = kFontBody,
              .scale = 0.93F,
              .color = kPlateTextColor,
              .fitWidth = plate->getWidth() - 8,
              .z = 100})
        ->setOutline(Outline::Always);
    plate->setCascadeOpacityEnabled(true);
}

void GameAcademyHeroSprite::updateHeroPraticeStatus(bool practising) {
    // The tagged child is the only record that the plate is there, so the answer stays right after
    // a refresh has emptied the frame, and a repeated true adds nothing.
    Node* plate = frame_->getChildByTag(kPractisingPlateTag);
    if (!practising) {
        if (plate != nullptr) {
            plate->removeFromParent();
        }
        return;
    }
    if (plate == nullptr) {
        createHeroStatusSprite(
            languageText().getGameAcademyHeroPracticeLayerTextInfo()[kPractisingText],
            kPractisingPlateTag);
    }
}

void GameAcademyHeroSprite::setProgerssBarUnvisible(bool visible) {
    // The track stands for both parts: without it the bar is left alone too.
    Node* track = frame_->getChildByTag(kBarBackgroundTag);
    if (track == nullptr) {
        return;
    }
    track->setVisible(visible);
    if (Node* bar = frame_->getChildByTag(kBarTag)) {
        bar->setVisible(visible);
    }
}

void GameAcademyHeroSprite::showCurrentSelectedParticleSystem(bool show) {
    if (!show) {
        if (ParticleSystem* particles = selection_.get()) {
            particles->stopSystem();
            // Forgetting the reference lets the next call with true build new particles.
            removeAndForget(selection_);
        }
        return;
    }
    // Selecting a card that is already selected keeps the running particles instead of adding a
    // second set.
    if (!selection_) {
        selection_ =
            addParticles(this, "particle_devilstower_heroselect2.plist", getContentCenter(), 15);
        selection_->setScaleX(kSelectionScale.x);
        selection_->setScaleY(kSelectionScale.y);
    }
}

void GameAcademyHeroSprite::responseHeroCardClickedBegain(Node* /*sender*/) {
    if (showTip_) {
        // Drops the tip still waiting from an earlier press, so quick taps do not pile up. It
        // stops every action on the card node, including one started by other code.
        stopAllActions();
        runAction(
            sequence(delay(kTipDelay), call({this, [this](Node*) { delayShowHeroClickTip(); }})),
            kTipActionTag);
    }
    // Selection happens at the press itself, without waiting for the tip's delay. A busy hero or
    // one at the top level still gets its tip.
    if (!isAtTheAcademy() && hero_->getCurrentHeroPracticeLevel() < kMaxHeroLevel && select_) {
        select_(this);
    }
}

void GameAcademyHeroSprite::responseHeroCardClickedEnd(Node* /*sender*/) {
    // A release within the 0.1 s cancels the waiting tip. hideTip_ is called even then, so it must
    // cope with no tip being shown.
    stopAllActions();
    if (hideTip_) {
        hideTip_(this);
    }
}

void GameAcademyHeroSprite::delayShowHeroClickTip() {
    // Tested again because the callbacks can be replaced while the delay runs.
    if (showTip_) {
        showTip_(this);
    }
}

} // namespace grumbleton
