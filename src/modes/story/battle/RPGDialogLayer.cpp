/*
 * Runs a briefing as a small state machine driven by touches. `init` builds the screen and shows
 * the first line of dialogue; each touch then shows the next, and the touch after the last line
 * swaps the dialogue for the conditions. One more touch raises the music callback, sends the
 * conditions to the flag button's place and calls `close_`. The go button jumps straight to the
 * conditions. Nodes are held through weak references, and the goal nodes stay until
 * `handleDeleteGameGoalAllNode` removes them.
 */
#include "modes/story/battle/RPGDialogLayer.h"

#include "app/loading/ContinuePrompt.h"
#include "base/Format.h"
#include "base/Text.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/RPGInitData.h"
#include "foundation/Build.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/story/StoryLayout.h"

namespace grumbleton {
namespace {

// Both sides start with this id, so a side that the first line leaves empty counts as unchanged
// and nothing is drawn for it.
constexpr int kNobody = -1;
constexpr int kHeroPictureTag = 1;
constexpr std::size_t kLessonTitle = 4;

constexpr int kBannerZ = 2;
// Below the speech box, so that a portrait starts out hidden behind it.
constexpr int kPortraitZ = 3;
constexpr int kSpeechZ = 5;
constexpr int kFrontZ = 100;
constexpr int kPromptZ = 255;

constexpr Color kSpeakerColor{65, 1, 37};
constexpr Color kListenerTint{166, 166, 166};
constexpr Color kConditionColor{120, 23, 28};
constexpr Color kTitleColor{246, 223, 168};
constexpr Size kConditionsSize{480, 280};
/// The portraits' first rise, which brings them up from behind the box.
constexpr float kPortraitRise = 0.2F;

const HeroCardInfo* findHero(int heroId) {
    // Tested before the cast, which would turn -1 into hero 65535.
    return heroId == kNobody
               ? nullptr
               : gameData().heroes().getSingleHeroDetailInfo(static_cast<std::uint16_t>(heroId));
}

/// The tasks of stage 0 are numbered as lessons.
std::string lessonTitle(int task) {
    // Tasks count from 0 here: task 0 is titled as lesson 1.
    return formatText(languageText().getMissionShowLayerContentTextInfo()[kLessonTitle], task + 1);
}

/// Without the space that other screens need before the number.
std::string taskWord() {
    return std::string(trim(languageText().getRPGlevel()));
}

/// Where the table will have its flag button.
Point flagButtonPlace() {
    return {winWidth() - 24, 640};
}

} // namespace

RPGDialogLayer::RPGDialogLayer(std::shared_ptr<const RPGInitData> setup, int difficulty, int stage,
                               int task, NodeCallback close)
    : setup_(std::move(setup)),
      difficulty_(difficulty),
      stage_(stage),
      task_(task),
      close_(std::move(close)),
      left_{kLeftPortraitTag, -1, kNobody},
      right_{kRightPortraitTag, 1, kNobody} {}

bool RPGDialogLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    addSprite(this, setup_->getSceneImage(), winCenter(), {.scale = 1.4F});
    addChild(ColorLayer::create(Rgba{kBlack, 150}));
    addDialogueFrame();
    addTitleBanner();
    // Needs the frame built above, and must precede the next call, which looks for the portraits
    // that this one adds.
    refreshHeroDialog();
    showTheBoxWithThePortraits();
    showPrompt();
    enableTouch(0, true);
    return true;
}

void RPGDialogLayer::addDialogueFrame() {
    content_ = addChild(Layer::create());
    auto* go = ZoomInOutButtonSprite::create("ui_button_go_normal.png", 0, true, true);
    go->setOnClick({this, &RPGDialogLayer::startButtonCallBack});
    addNode(content_, go, {winWidth() - 30 - go->getWidth() / 2, 30 + go->getHeight() / 2},
            {.z = kFrontZ});
    speechFrame_ = addSprite(content_, "ui_background_dialogue.png",
                             {winWidth() / 2, winHeight() - 515}, {.scale = 1.3F, .z = kSpeechZ});
}

void RPGDialogLayer::showTheBoxWithThePortraits() {
    if (content_->getChildByTag(kLeftPortraitTag) == nullptr &&
        content_->getChildByTag(kRightPortraitTag) == nullptr) {
        // Without portraits in the first line there is nothing to wait for, and the box shows at
        // once.
        return;
    }
    // The portraits rise from behind the box: until they stand above it, the box would be alone.
    speechFrame_->setVisible(false);
    speechFrame_->runAction(sequence(delay(kPortraitRise), show()));
}

void RPGDialogLayer::addTitleBanner() {
    banner_ = addSprite(this, "ui_background_Scoreboard_Reward.png",
                        {winWidth() / 2, winHeight() - 120}, {.z = kBannerZ});
    banner_->setScale(1, 0.9F);
    const std::string title =
        stage_ == 0 ? lessonTitle(task_) : formatText("%s : %d-%d", taskWord(), stage_, task_);
    addLabel(banner_, title, banner_->getContentCenter(),
             {.font = kFontBody, .scale = 17.0F / 7, .color = kTitleColor, .fitWidth = 500});
}

void RPGDialogLayer::showPrompt() {
    prompt_ = addChild(ContinuePrompt::create(ContinuePrompt::Look::Green), kPromptZ);
}

void RPGDialogLayer::hidePrompt() {
    // Emptying the reference first makes a second call do nothing.
    if (ContinuePrompt* const prompt = std::exchange(prompt_, {})) {
        prompt->disappear();
    }
}

void RPGDialogLayer::onTouchEnded(const Touch& /*touch*/) {
    // Once the step is Dismissed neither branch applies, so touches during the flight are ignored.
    // With two lines of dialogue, `init` shows the first, one touch the second, and the next touch
    // opens the conditions.
    if (step_ == Step::Conditions) {
        taskShowMoveEndCallBack();
    } else if (step_ == Step::Dialogue && setup_->getGameDialog().hasIndex(nextLine_)) {
        refreshHeroDialog();
    } else if (step_ == Step::Dialogue) {
        initTaskFrame();
    }
}

// The dialogue

void RPGDialogLayer::refreshHeroDialog() {
    // Reached from `init` when a task has no dialogue: the box stays empty and the first touch
    // opens the conditions.
    if (!setup_->getGameDialog().hasIndex(nextLine_)) {
        return;
    }
    const GameDialogInfo& line = setup_->getGameDialog()[nextLine_++];
    // The sides are updated before the text, because the text step compares their hero ids with
    // the speaker to choose the tints.
    refreshHeroDialogImage(left_, line.getLeftHeroID());
    refreshHeroDialogImage(right_, line.getRightHeroID());
    refreshHeroDialogContent(line.getSpeakHeroID(), line.getContent());
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
        PlayerOperation::StoryTaskHeroPageShown);
}

void RPGDialogLayer::refreshHeroDialogImage(Side& side, int heroId) {
    // Stores the new id and compares the old one, so a hero who stays on his side from line to
    // line keeps his portrait without a new entrance.
    if (std::exchange(side.heroId, heroId) == heroId) {
        return;
    }
    // On a window 1120 wide the sides stand 160 + 70 = 230 from the middle, at x 330 and 890 − 100
    // = 790.
    const Point place{winWidth() / 2 + side.direction * (winWidth() / 7 + 70), 200};
    const HeroCardInfo* const hero = findHero(heroId);
    Node* const shown = content_->getChildByTag(side.tag);
    if (hero == nullptr) {
        if (shown != nullptr) {
            // Stopping the entrance first keeps it from pulling against the way back. The ring
            // keeps its tag until it has shrunk away.
            shown->stopAllActions();
            shown->runAction(sequence(spawn(moveTo(0.5F, place), scaleTo(0.5F, 0)), removeSelf()));
        }
        return;
    }
    // Takes away the previous hero, or one still shrinking, so that the tag names a single ring on
    // this side.
    content_->removeChildByTag(side.tag);

    const bool mirrored = side.direction < 0;
    Sprite* const ring = addSprite(content_, "gameui_playerregion_hoop01.png", place,
                                   {.scale = 0, .z = kPortraitZ, .tag = side.tag});
    ring->setFlipX(mirrored);
    addSprite(ring, hero->getHeroCardTachieImageName(), {mirrored ? 90 : 100, 132},
              {.z = 1, .tag = kHeroPictureTag})
        ->setFlipX(mirrored);
    // From y 200 the ring grows while rising to 340 in 0.2 seconds, then settles at 452 with a
    // slight overshoot.
    ring->runAction(sequence(spawn(moveBy(kPortraitRise, {0, 140}), scaleTo(kPortraitRise, 1.7F)),
                             easeBackOut(moveBy(0.4F, {0, 112}))));
}

void RPGDialogLayer::refreshHeroDialogContent(int speakerId, const std::string& text) {
    playSound(sounds::kChatBubble);
    const Size frame = speechFrame_->getContentSize();
    const HeroCardInfo* const speaker = findHero(speakerId);
    // Clears the name and text of the line before.
    speechFrame_->removeAllChildren();
    addLabel(speechFrame_, speaker != nullptr ? speaker->getHeroCardName() : "",
             {56, frame.height - 60},
             {.font = kFontBody,
              .scale = 33.0F / 28,
              .color = kSpeakerColor,
              .anchor = kAnchorBottomLeft,
              .fitWidth = frame.width - 112,
              .tag = kSpeakerTag});
    addLabel(speechFrame_, text, {80, frame.height - 68},
             {.font = kFontBody,
              .scale = 27.0F / 28,
              .color = kBlack,
              .anchor = kAnchorTopLeft,
              .width = frame.width - 120,
              .fitHeight = frame.height - 88,
              .tag = kLineTag});

    for (const Side& side : {left_, right_}) {
        Node* const ring = content_->getChildByTag(side.tag);
        if (ring == nullptr) {
            continue;
        }
        Node* const picture = ring->getChildByTag(kHeroPictureTag);
        // A speaker who stands on neither side leaves both portraits dimmed.
        picture->setColor(side.heroId == speakerId ? kWhite : kListenerTint);
        if (side.heroId == speakerId) {
            // A short hop of 10 up and 10 down, which ends where it began.
            picture->runAction(sequence(moveBy(0.2F, {0, 10}), moveBy(0.2F, {0, -10})));
        }
    }
}

void RPGDialogLayer::startButtonCallBack() {
    playSound(sounds::kButton);
    initTaskFrame();
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
        PlayerOperation::StoryTaskDialogStarted);
}

// The conditions

void RPGDialogLayer::initTaskFrame() {
    // From here a touch dismisses the conditions instead of advancing the dialogue.
    step_ = Step::Conditions;
    hidePrompt();
    removeAndForget(content_);
    removeAndForget(banner_);

    const auto [width, height] = kConditionsSize;
    Node* const panel =
        addPanel(this, "ui_frame_secondpopup_03.png", kConditionsSize, winCenter() + Point{0, 65},
                 {.scale = 1.3F, .z = kFrontZ, .tag = kConditionsTag});
    // Remembered so that `handleDeleteGameGoalAllNode` can remove the panel, which after its
    // flight is only faded out.
    goalNodes_.emplace_back(panel);
    Sprite* const paper = addSprite(panel, "ui_bg_rpgai_paper4.png", {width / 2, height - 64});
    paper->setScale(0.95F, 0.55F);

    // The panel is 280 high, so the conditions start at y 166, 126, 86 and so on, below the
    // heading at 232 and the goal at 203.
    float top = height - 114;
    for (const std::string& condition : setup_->getAdditionalConditions()) {
        addColorLabel(panel, condition, {45, top},
                      {.font = kFontBody,
                       .scale = 6.0F / 7,
                       .color = kConditionColor,
                       .anchor = kAnchorTopLeft,
                       .fitWidth = width * 0.8F,
                       .fitHeight = 40});
        top -= 40;
    }
    addLabel(panel, formatText("%s %d-%d:", taskWord(), stage_, task_), {98, 232},
             {.scale = 1.25F, .color = kInkColor, .anchor = kAnchorLeft, .z = 2});
    addLabel(panel, stage_ == 0 ? lessonTitle(task_) : setup_->getGameObjectives(),
             {width / 2 - 128, 203},
             {.scale = 1.32F, .color = kInkColor, .anchor = kAnchorLeft, .fitWidth = 325, .z = 2});
    addDifficultyBadge(panel);
    showPrompt();
}

void RPGDialogLayer::addDifficultyBadge(Node* panel) const {
    const DifficultyLook look = difficultyLook(difficulty_);
    Sprite* const badge = Sprite::create(rowPicture(look.row));
    addNode(panel, badge, {44, panel->getHeight() - badge->getHeight() / 2 + 40}, {.scale = 0.72F});
    addLabel(badge, look.name, badge->getContentCenter() - Point{0, 2},
             {.scale = 1.8F, .fitWidth = badge->getWidth() * 0.78F}); // inside its rim
}

void RPGDialogLayer::taskShowMoveEndCallBack() {
    // Set before anything else, so that another touch cannot start a second flight and call
    // `close_` twice.
    step_ = Step::Dismissed;
    music_();
    hidePrompt();
    getChildByTag(kConditionsTag)
        ->runAction(
            sequence(spawn(moveTo(0.8F, flagButtonPlace()), scaleTo(0.8F, 0.2F)), fadeOut(0.1F)));

    // The flag and its glow appear at once at the place where the panel will land.
    goalNodes_.emplace_back(
        addSprite(this, "gameui_victoryconditions_normal.png", flagButtonPlace()));
    Sprite* const glow = addSprite(this, "gameui_victoryconditions_glow.png", flagButtonPlace());
    goalNodes_.emplace_back(glow);
    glow->setOpacity(0);
    // Swelling for 0.5 seconds and fading for 0.3 matches the panel's 0.8 second flight, so
    // `close_` is called as the panel lands, while its last 0.1 second fade is still to come.
    glow->runAction(sequence(spawn(fadeTo(0.5F, 255), scaleTo(0.5F, 1.2F)),
                             spawn(fadeTo(0.3F, 0), scaleTo(0.3F, 1)),
                             call(this, [this] { close_(this); })));
}

void RPGDialogLayer::handleDeleteGameGoalAllNode() {
    for (WeakRef<Node>& node : goalNodes_) {
        removeAndForget(node);
    }
    // Leaves nothing for a second call to remove.
    goalNodes_.clear();
}

} // namespace grumbleton
