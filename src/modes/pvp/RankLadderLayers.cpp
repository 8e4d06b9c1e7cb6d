/*
 * Draws the 1v1 rank run and the offer of a ticket for it, and reports the player's choices
 * through callbacks. The run's layer shows the ticket offer when the run has no ticket; otherwise
 * it stores the run with the player's data and builds a content node with the lives, two planks
 * and the row of results. When a new state arrives, the content is rebuilt from it and the
 * differences from the old state pop in one after another. The main buttons stay grey until that
 * is over. The pops find their nodes by tag, so tags given while building must match those looked
 * up later.
 */
#include "modes/pvp/RankLadderLayers.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "lobby/choosers/ModeButton.h"

namespace grumbleton {
namespace {

constexpr int kTicketPriority = 0;
constexpr int kButtonPriority = -130;
constexpr int kStripPriority = -128;
constexpr Color kTicketInk{54, 24, 0};
/// The ticket's title keeps to one line across its frame.
constexpr float kTicketTitleWidth = 420;
// Both limits are the last values at which a run still goes on: two losses or eight victories
// continue it, and the third loss or the ninth victory ends it.
constexpr int kMaxLosses = 2;
constexpr int kMaxRun = 8;
constexpr int kHearts = 3;
constexpr int kMarks = 12;
constexpr float kPlankScale = 1.32F;
// The pops for a changed run use these tags to find the planks, the numbers and the lives in the
// content that was just rebuilt.
constexpr int kStreakNumberTag = 1002;
constexpr int kVictoryPlankTag = 1003;
constexpr int kStreakPlankTag = 1005;
constexpr int kVictoryNumberTag = 1004;
constexpr int kLivesTag = 1006;
constexpr int kStripTag = 1007;
// Places from left to right within the lives plank's own picture, so they scale with the plank.
constexpr float kHeartXs[kHearts] = {110, 211, 317};
/// The width of the 4:3 window that the ladder's places are given for, in points.
constexpr float kNarrowestWidth = 1024;

/// A place given for a 4:3 window, moved with the window's middle.
Point centred(Point place) {
    // In a window 1366 wide the shift is (1366 - 1024) / 2 = 171, so x = 512 becomes 683, still
    // the middle.
    return place + Point{(winWidth() - kNarrowestWidth) / 2, 0};
}

/// A place given for a 4:3 window, kept as far from the window's right edge.
Point fromRight(Point place) {
    // In a window 1366 wide the shift is the whole difference of 342, so x = 961 becomes 1303 and
    // stays 63 from the right edge.
    return place + Point{winWidth() - kNarrowestWidth, 0};
}

/// Texts of the screen's list.
enum Text : std::size_t {
    // The values are positions in the list that texts() returns, so they have to follow that
    // list's order. The numbers left out are entries that this code does not read.
    kTicketTitle = 0,
    kTicketText = 1,
    kTicketQuit = 2,
    kRunOver = 6,
    kVictoriesCaption = 7,
    kStreakCaption = 8,
    kGiveUp = 9,
    kChallenge = 10,
    kLivesTip = 14,
    kVictoriesTip = 15,
    kStreakTip = 20,
    kResultsTip = 23,
};

// How a reward of one kind is drawn on a plank: its picture, the format of its amount, its x on
// the plank, and how far it hangs below the plank's middle.
struct RewardLook {
    std::uint8_t kind;
    const char* picture;
    const char* format;
    float x;
    float drop;
};

// Kinds 3 and 5 share x = 390, and kinds 4 and 6 share x = 485. They do not collide, because
// addPlank shows 3 and 4 on the victory plank alone and 5 and 6 on the streak plank alone. Kinds 1
// and 2 appear on both.
constexpr RewardLook kRewardLooks[] = {
    {1, "ui_icon_softcurrencybig.png", "+%u", 298, 0}, {2, "ui_icon_experience.png", "+%u", 205, 0},
    {3, "ui_icon_goods027.png", "x%u", 390, 7},        {4, "ui_icon_goods028.png", "x%u", 485, 7},
    {5, "ui_icon_goods025.png", "x%u", 390, 0},        {6, "ui_icon_goods026.png", "x%u", 485, 0},
};

// Picks the look of a plank: 0 to 3 give "01", 4 to 6 give "02", and 7 or more give "03". The
// result is a plain character pointer, so callers that compare two tiers must compare the text and
// not the pointers.
const char* tier(std::uint8_t count) {
    return count <= 3 ? "01" : count <= 6 ? "02" : "03";
}

// The number is part of the picture's name, with two digits: 7 gives
// "ui_1v1rank_award_num_07.png". Counts above 12 show the picture for 12.
std::string numberPicture(std::uint8_t count) {
    const int shown = std::min<int>(count, 12);
    return std::string("ui_1v1rank_award_num_") + (shown < 10 ? "0" : "") + std::to_string(shown) +
           ".png";
}

const TextList& texts() {
    return languageText().getGamePVP1V1RankModeLatestInfoDisplayLayerContentInfo();
}

} // namespace

// Losses are counted from the list of results and not derived from the lives, so the results have
// to be complete for the answer to be right. Reaching any one of the three limits is enough.
bool isRankRunOver(const ServerPVP1V1RankModeCurrentLatestInfo& run) {
    const auto losses =
        std::ranges::count(run.results, ServerPVP1V1RankModeCurrentLatestInfo::kLostGame);
    return losses > kMaxLosses || run.victories > kMaxRun || run.streak > kMaxRun;
}

// The ticket

GamePVP1V1RankModeBuyTicketLayer::GamePVP1V1RankModeBuyTicketLayer(unsigned price)
    : DialogLayer(kTicketPriority), price_(price) {}

bool GamePVP1V1RankModeBuyTicketLayer::onInitDialog() {
    NineSliceSprite* frame = addPanel(this, "ui_frame_secondpopup_03.png", {500, 300},
                                      {winWidth() / 2, 410}, {.tag = kFrameTag});
    const Point middle = frame->getContentCenter();
    ExLabelBMFont* title = addLabel(frame, texts()[kTicketTitle], middle + Point{0, 65},
                                    {.font = kFontBody,
                                     .scale = 1.2143F,
                                     .color = kTicketInk,
                                     .alignment = TextAlignment::Center,
                                     .fitWidth = kTicketTitleWidth});
    // Under the title's last line, should a longer wording take two.
    const float under = std::max(25.0F, title->getDrawnSize().height / 2 + 4);
    // For a title drawn 30 high, 30 / 2 + 4 = 19 is less than 25, so the line stays 25 below the
    // title's middle. A title 60 high pushes it down to 34.
    addSprite(frame, "ui_label_line.png", title->getPosition() - Point{0, under}, {.scale = 0.65F});
    addColorLabel(frame, texts()[kTicketText], title->getPosition() - Point{0, 80},
                  {.font = kFontBody,
                   .scale = 0.8929F,
                   .color = kTicketInk,
                   .width = 380,
                   .alignment = TextAlignment::Center});
    // The sprite is added without a place first, because its y depends on its own height: its
    // lower edge is to stand 10 above the frame's bottom. The two beds also give the buttons their
    // positions.
    const auto bed = [frame](float x) {
        Sprite* sprite = addSprite(frame, "ui_button_shop_bg01.png", {});
        sprite->setPosition(x, 10 + sprite->getHeight() / 2);
        return sprite;
    };
    Sprite* left = bed(frame->getWidth() / 2 - 100);
    Sprite* right = bed(frame->getWidth() / 2 + 100);
    const ClickableButtonLabelStyle priceLabel{
        .text = formatText("%u", price_), .scale = 1.7F, .icon = "ui_icon_softcurrencybig.png"};
    auto* buy = ClickableButtonSprite::create("ui_button_shop_PopUpBox_buy_gold.png", priceLabel,
                                              "ui_button_shop_PopUpBox_buy_gold.png",
                                              kButtonPriority, true, true);
    // The callback is looked up when the button is pressed, so it may be registered after the
    // dialog was built. A press without a callback does nothing.
    buy->setOnClick({this, [this] {
                         if (buy_) {
                             buy_(this);
                         }
                     }});
    // The tag is what getBuyButton searches for, so that the owner can turn the button grey and
    // back.
    addNode(frame, buy, left->getPosition(), {.z = 15, .tag = kBuyButtonTag});
    const ClickableButtonLabelStyle quitLabel{.text = texts()[kTicketQuit], .scale = 1.7F};
    auto* quit = ClickableButtonSprite::create("ui_button_shop_PopUpBox_buy_exit.png", quitLabel,
                                               "ui_button_shop_PopUpBox_buy_exit.png",
                                               kButtonPriority, true, true);
    quit->setOnClick({this, [this] {
                          if (quit_) {
                              quit_(this);
                          }
                      }});
    addNode(frame, quit, right->getPosition(), {.z = 15});
    return true;
}

// The frame and the button have the same tag value, 1001. That works because the frame is looked
// up among the layer's children and the button among the frame's, so the search has to go in these
// two steps. The result is null if either is missing.
ClickableButtonSprite* GamePVP1V1RankModeBuyTicketLayer::getBuyButton() const {
    const Node* frame = getChildByTag(kFrameTag);
    return frame != nullptr ? frame->getChildByTag<ClickableButtonSprite>(kBuyButtonTag) : nullptr;
}

// The blocker goes in first, so that the buttons take no further press while the dialog shrinks.
// The layer removes itself about 0.2 seconds later, so it still exists when this returns.
void GamePVP1V1RankModeBuyTicketLayer::playAnimiateWhenCloseCurrentLayer() {
    addTouchBlocker(this, kClosingBlockerPriority);
    playSound(sounds::kCloseWindow);
    runAction(sequence(easeSineIn(scaleTo(0.15F, 0)), delay(0.05F), removeSelf()));
}

// The run

GamePVP1V1RankModeLatestInfoDisplayLayer::GamePVP1V1RankModeLatestInfoDisplayLayer(
    ServerPVP1V1RankModeCurrentLatestInfo run, bool animate)
    : run_(std::move(run)), animate_(animate) {}

bool GamePVP1V1RankModeLatestInfoDisplayLayer::init() {
    if (!CommonDisplayrLayer::init()) {
        return false;
    }
    Sprite* wall = addSprite(this, "ui_bg_1v1rank.png", winCenter(), {.scale = 1.03F});
    // The wall covers a wide window too.
    wall->setScale(std::max({1.03F, winWidth() / std::max(wall->getWidth(), 1.0F),
                             winHeight() / std::max(wall->getHeight(), 1.0F)}));
    // Without a ticket there is no run to show: the layer keeps just the wall and the offer, and
    // the player's stored run is left as it was. The content is first built when a later state
    // arrives through the reward check.
    if (run_.status == ServerPVP1V1RankModeCurrentLatestInfo::kNoTicket) {
        showBuyTicketDisplayLayer(run_.ticketPrice);
        return true;
    }
    playerInfo().setServerPVP1V1RankModeCurrentLatestInfo(run_);
    updateCurrentGamePVP1V1RankModeLatestInfoDisplayLayer(animate_);
    return true;
}

// Rebuilds the whole content from run_, which must already hold the state to show. With animate
// set, the content falls in from above and the buttons come after it lands; otherwise they are
// made at once.
void GamePVP1V1RankModeLatestInfoDisplayLayer::
    updateCurrentGamePVP1V1RankModeLatestInfoDisplayLayer(bool animate) {
    // The old content goes first, so a second call replaces it. The buttons are children of the
    // layer and not of this node, which is why they do not fall in with it.
    removeChildByTag(kContentTag);
    Node* content = addNode(this, Node::create(), {}, {.z = 1, .tag = kContentTag});
    const float w = winWidth();
    for (const Point chain : {Point{379, 761}, Point{379, 451}, Point{635, 761}, Point{635, 451}}) {
        addSprite(content, "ui_bg_1v1rank_chain.png", centred(chain), {.scale = kPlankScale});
    }
    addSprite(content, "ui_bg_1v1rank_ornament_01.png", {w / 2, 588}, {.scale = kPlankScale});
    auto* lives = ZoomInOutButtonSprite::create(
        std::string("ui_bg_1v1rank_hp_") + tier(run_.victories) + ".png", kButtonPriority, false,
        true);
    // The tip takes the lives lost and then the lives left: with 2 lives the figures are 3 - 2 = 1
    // and 2.
    lives->setHoldForTip({this,
                          [this](Node* plank) {
                              showTip(
                                  formatText(texts()[kLivesTip], kHearts - run_.lives, run_.lives),
                                  plank->getPosition());
                          }},
                         {this, &GamePVP1V1RankModeLatestInfoDisplayLayer::hideTip});
    addNode(content, lives, centred({512, 582}), {.scale = kPlankScale, .tag = kLivesTag});
    for (int i = 0; i < kHearts; ++i) {
        // The hearts empty from the left. The leftmost has k = 3 and is full with three lives
        // alone; with one life, just the rightmost, k = 1, is full.
        const int k = kHearts - i;
        addSprite(lives, run_.lives >= k ? "ui_1v1rank_hp_2.png" : "ui_1v1rank_hp_0.png",
                  {kHeartXs[i], lives->getHeight() / 2});
    }
    addPlank(content, 411, run_.victories, kVictoriesCaption, kVictoryNumberTag,
             run_.victoryRewards, false);
    addPlank(content, 218, run_.streak, kStreakCaption, kStreakNumberTag, run_.streakRewards, true);
    // The row has twelve marks whatever the number of results. Places without a result yet keep
    // the blank picture, and results after the twelfth are not drawn. A result other than a lost
    // game gets the last picture.
    for (int i = 0; i < kMarks; ++i) {
        const char* picture = "ui_1v1rank_streak_00.png";
        if (i < static_cast<int>(run_.results.size())) {
            picture = run_.results.at(static_cast<std::size_t>(i)) ==
                              ServerPVP1V1RankModeCurrentLatestInfo::kLostGame
                          ? "ui_1v1rank_streak_01.png"
                          : "ui_1v1rank_streak_02.png";
        }
        // The mark is placed after it was made, because the spacing is its own width: at a width
        // of 30, the third mark stands at 345 + 2 * 30 = 405.
        Sprite* mark = addSprite(content, picture, {});
        mark->setPosition(centred({345 + static_cast<float>(i) * mark->getWidth(), 85}));
    }
    if (animate) {
        // The content starts 768 above its place and overshoots to -30, 20 and -20 before it rests
        // at 0. The buttons are made in the last step, 0.78 seconds in, so there is nothing to
        // press during the fall.
        content->setPositionY(768);
        content->runAction(
            sequence(moveTo(0.5F, {0, -30}), moveTo(0.1F, {0, 20}), moveTo(0.1F, {0, -20}),
                     moveTo(0.08F, {0, 0}), call(this, [this] {
                         createCurrentGamePVP1V1RankModeLatestInfoDisplayLayerAllBtnSprite(true);
                     })));
    } else {
        createCurrentGamePVP1V1RankModeLatestInfoDisplayLayerAllBtnSprite(true);
    }
}

// Builds one plank, for the victories or the streak: the background by tier, the caption, the
// number with its tip and the rewards. streakPlank decides the plank's tag, its tip text and the
// kinds of reward that it shows.
void GamePVP1V1RankModeLatestInfoDisplayLayer::addPlank(Node* content, float y, std::uint8_t count,
                                                        int caption, int numberTag,
                                                        const ArrayList<RewardAmountInfo>& rewards,
                                                        bool streakPlank) {
    Sprite* plank = addSprite(
        content, std::string("ui_bg_1v1rank_award_") + tier(count) + ".png", {winWidth() / 2, y},
        {.scale = kPlankScale, .tag = streakPlank ? kStreakPlankTag : kVictoryPlankTag});
    const Size size = plank->getContentSize();
    addLabel(plank, texts()[static_cast<std::size_t>(caption)], {size.width / 2, size.height - 10},
             {.font = kFontTitle, .scale = 0.7F, .anchor = {0.5F, 1}});
    auto* number =
        ZoomInOutButtonSprite::create(numberPicture(count), kButtonPriority, false, true);
    const std::size_t tipText = streakPlank ? kStreakTip : kVictoriesTip;
    // The count is copied into the callback, so the tip agrees with the number drawn on this
    // plank. The tip goes by world position because the number is a child of the scaled plank, not
    // of the layer.
    number->setHoldForTip({this,
                           [this, tipText, count](Node* node) {
                               showTip(formatText(texts()[tipText], count),
                                       node->getWorldPosition());
                           }},
                          {this, &GamePVP1V1RankModeLatestInfoDisplayLayer::hideTip});
    addNode(plank, number, {82, size.height / 2}, {.tag = numberTag});
    for (const RewardAmountInfo& reward : rewards) {
        // The table is searched by kind, so a kind that has no row ends the search at std::end and
        // is skipped instead of being drawn without a picture.
        const auto* look = std::ranges::find(kRewardLooks, reward.kind, &RewardLook::kind);
        const bool shown = look != std::end(kRewardLooks) &&
                           (streakPlank ? reward.kind != 3 && reward.kind != 4 : reward.kind <= 4);
        if (!shown) {
            continue; // not a kind that this plank shows
        }
        // The reward's kind is the icon's tag, by which the reward check finds the icon to pop.
        // Kinds run from 1 to 6 here, so they cannot clash with the number's tag on the same
        // plank.
        Sprite* icon = addSprite(plank, look->picture, {look->x, size.height / 2 - look->drop},
                                 {.scale = 1.4F, .z = 2, .tag = reward.kind});
        addLabel(icon, formatText(look->format, reward.amount), {icon->getWidth() / 2, 0},
                 {.font = kFontAmount, .scale = 0.6F})
            ->allowLayout(engine::LayoutLicence::RunOut, "a reward's figure hangs under its icon");
    }
}

// Replaces the main buttons to suit run_, so it has to run after run_ was changed. With usable
// false they are grey and take no touch, and a second call with true brings them to life.
void GamePVP1V1RankModeLatestInfoDisplayLayer::
    createCurrentGamePVP1V1RankModeLatestInfoDisplayLayerAllBtnSprite(bool usable) {
    // The old buttons are removed before the list is cleared, since the list is the way to reach
    // them.
    for (WeakRef<ClickableButtonSprite>& button : buttons_) {
        removeAndForget(button);
    }
    buttons_.clear();
    const float w = winWidth();
    // The callback comes as a pointer to the member and is read at the press. A delegate
    // registered after the button was made therefore still works, which a copy taken here would
    // miss.
    const auto add = [this, usable](const char* picture, std::size_t text, Point place, float scale,
                                    NodeCallback* callback) {
        const ClickableButtonLabelStyle caption{.text = texts()[text], .scale = 1.7F};
        auto* button =
            ClickableButtonSprite::create(picture, caption, "", kButtonPriority, true, true);
        // A longer wording gets smaller letters rather than running over the button's rim.
        constexpr float kCaptionMargin = 24;
        // The margin leaves 12 on either side: a button 200 wide gives its caption 176.
        button->getLabel()->shrinkToFit(button->getWidth() - kCaptionMargin);
        button->setOnClick({this, [this, callback] {
                                if (*callback) {
                                    (*callback)(this);
                                }
                            }});
        button->setIsCanTouch(usable);
        button->setIsShowGray(!usable);
        buttons_.emplace_back(addNode(this, button, place, {.scale = scale, .z = 2}));
    };
    // A finished run offers one way out, with the trophy. A run that goes on can be given up or
    // continued against the next rival.
    if (isRankRunOver(run_)) {
        add("ui_button_shop_PopUpBox_buy_exit.png", kRunOver, {w / 2, 31}, 1.3F, &trophy_);
    } else {
        add("ui_button_shop_PopUpBox_buy_exit.png", kGiveUp, {148, 23}, 0.95F, &giveUp_);
        add("ui_button_shop_PopUpBox_buy_gold.png", kChallenge, {w / 2, 32}, 1.3F, &challenge_);
    }
    // An almost invisible area is not needed to be seen, just touched: the tip shows while the
    // strip is held and goes when it is released. Its figures are victories, losses and streak,
    // where losses are the results less the victories: 7 results with 5 victories give 2.
    auto* strip = TouchSprite::create("ui_alpha_16.png", kStripPriority, true);
    strip->setOnBegan({this, [this](Node* node) {
                           showTip(
                               formatText(texts()[kResultsTip], run_.victories,
                                          static_cast<int>(run_.results.size()) - run_.victories,
                                          run_.streak),
                               node->getPosition() + Point{0, 40});
                       }});
    strip->setOnClick({this, &GamePVP1V1RankModeLatestInfoDisplayLayer::hideTip});
    addNode(this, strip, {w / 2, 95}, {.tag = kStripTag})->setScale(45, 8);
    addRulesButton(this, fromRight({840, 30}),
                   {this, [this] {
                        std::string all;
                        // The lines become one text with the two characters backslash and n
                        // between them, and none in front of the first.
                        for (const std::string& line :
                             languageText().getGamePVP1V1RankModeLatestInfoDisplayLayerTipInfo()) {
                            all += (all.empty() ? "" : "\\n") + line;
                        }
                        showTip(all, {300, 60});
                    }});
    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kButtonPriority, true);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate({this, [this, back] {
                                            // The button is switched off before the callback runs,
                                            // so a second press cannot ask to quit again.
                                            back->setIsCanTouch(false);
                                            playSound(sounds::kButton);
                                            if (quit_) {
                                                quit_(this);
                                            }
                                        }});
    addNode(this, back, fromRight({961, 56}), {.z = 2});
}

// Takes over a new state and shows what it changed. The old state is kept for comparing, the
// content is rebuilt with the new values, and then the nodes whose values differ are popped in
// from a large scale.
void GamePVP1V1RankModeLatestInfoDisplayLayer::
    checkServerPVP1V1RankModeCurrentLatestInfoDisplayerRewardAnimate(
        const ServerPVP1V1RankModeCurrentLatestInfo& run) {
    // This must be a copy made before the next line, or old and new would be the same and nothing
    // would pop.
    const ServerPVP1V1RankModeCurrentLatestInfo before = run_;
    run_ = run;
    playerInfo().setServerPVP1V1RankModeCurrentLatestInfo(run_);
    updateCurrentGamePVP1V1RankModeLatestInfoDisplayLayer(false);
    // The rebuild has just made usable buttons. These grey ones take their place until the pops
    // are over, so the order of the two calls matters.
    createCurrentGamePVP1V1RankModeLatestInfoDisplayLayerAllBtnSprite(false);
    Node* content = getChildByTag(kContentTag);
    float wait = 0;
    // Each difference pops in turn: from large and faint to its own scale.
    const auto pop = [this, &wait](Node* node, const char* sound, float from,
                                   const char* particle) {
        if (node == nullptr) {
            return;
        }
        // The node's own scale is read before it is enlarged, as the animation has to end there. A
        // plank at 1.32 waits at 1.32 * 2.5 = 3.3, faint, until its turn.
        const float rest = node->getScale();
        node->setScale(rest * from);
        node->setOpacity(50);
        node->runAction(sequence(delay(wait),
                                 call(node,
                                      [this, node, sound, particle] {
                                          playSound(sound);
                                          if (particle != nullptr) {
                                              burstParticles(
                                                  this, particle,
                                                  convertToNodeSpace(node->getWorldPosition()),
                                                  kPopupZ, 1.5F);
                                          }
                                      }),
                                 spawn(scaleTo(0.15F, rest), fadeIn(0.15F)),
                                 scaleTo(0.08F, rest * 1.15F), scaleTo(0.08F, rest)));
        wait += 0.4F;
    };
    Node* victories = content->getChildByTag(kVictoryPlankTag);
    Node* streak = content->getChildByTag(kStreakPlankTag);
    // The string_view makes this compare the text of the tiers. Going from 3 to 4 victories
    // changes "01" to "02" and pops the whole plank; from 4 to 5 the tier stays and just the
    // number pops.
    if (std::string_view(tier(before.victories)) != tier(run.victories)) {
        pop(victories, "SFX_General_Push.mp3", 2.5F, nullptr);
    }
    if (std::string_view(tier(before.streak)) != tier(run.streak)) {
        pop(streak, "SFX_General_Push.mp3", 2.5F, nullptr);
    }
    if (before.lives != run.lives) {
        pop(content->getChildByTag(kLivesTag), "SFX_MainMenu_AITraining.mp3", 2.5F, nullptr);
    }
    if (before.victories != run.victories && victories != nullptr) {
        pop(victories->getChildByTag(kVictoryNumberTag), "SFX_General_AchievementComplete.mp3",
            2.5F, "1v1_num2.plist");
    }
    if (before.streak != run.streak && streak != nullptr) {
        pop(streak->getChildByTag(kStreakNumberTag), "SFX_General_AchievementComplete.mp3", 2.5F,
            "1v1_num2.plist");
    }
    // A kind that is missing gives -1, which no real amount equals. A reward that is new therefore
    // counts as changed even if its amount is 0.
    const auto amountOf = [](const ArrayList<RewardAmountInfo>& rewards, std::uint8_t kind) {
        const auto found = std::ranges::find(rewards, kind, &RewardAmountInfo::kind);
        return found == rewards.end() ? -1 : static_cast<int>(found->amount);
    };
    const auto popRewards = [&](Node* plank, const ArrayList<RewardAmountInfo>& old,
                                const ArrayList<RewardAmountInfo>& now) {
        for (const RewardAmountInfo& reward : now) {
            // The loop goes over the new rewards, so one that has disappeared simply is not there
            // after the rebuild and makes no pop.
            if (plank == nullptr || amountOf(old, reward.kind) == static_cast<int>(reward.amount)) {
                continue;
            }
            const char* sound = reward.kind == 1   ? "SFX_General_GetCoin.mp3"
                                : reward.kind == 2 ? "SFX_General_GetHero.mp3"
                                                   : "SFX_General_GetItem.mp3";
            // A kind that this plank does not show has no icon, so pop gets null and skips it.
            pop(plank->getChildByTag(reward.kind), sound, 4, "1v1_num3.plist");
        }
    };
    popRewards(victories, before.victoryRewards, run.victoryRewards);
    popRewards(streak, before.streakRewards, run.streakRewards);
    // wait now stands 0.4 after the start of the last pop. Three pops give 1.2 + 0.3 = 1.5 seconds
    // until the buttons work, and no change at all gives 0.3.
    runAction(sequence(delay(wait + 0.3F), call(this, [this] {
                           createCurrentGamePVP1V1RankModeLatestInfoDisplayLayerAllBtnSprite(true);
                       })));
}

void GamePVP1V1RankModeLatestInfoDisplayLayer::showBuyTicketDisplayLayer(unsigned price) {
    // An offer still open is closed first, together with its backdrop, so that the new backdrop is
    // not the one deleted.
    removeBuyTicketDisplayLayer();
    createBlackBackImageOnCommonLayer(kPopupZ - 2);
    ticket_ = GamePVP1V1RankModeBuyTicketLayer::create(price);
    ticket_->registerConfirmUseGoldBuyGamePVP1V1RankModeTicketBtnClickedEventDelegate(
        {this, [this] {
             // The button goes grey before the purchase is reported, so one offer cannot be bought
             // twice while the answer is awaited. updateBuyTicketDisplayLayer makes it usable
             // again.
             if (ClickableButtonSprite* buy = ticket_->getBuyButton()) {
                 buy->setIsCanTouch(false);
                 buy->setIsShowGray(true);
             }
             if (buyTicket_) {
                 buyTicket_(this);
             }
         }});
    ticket_->registerQuitBtnClickedEventDelegate({this, [this] {
                                                      if (quit_) {
                                                          quit_(this);
                                                      }
                                                  }});
    addChild(ticket_.get(), kPopupZ);
    ticket_->setScale(0.85F);
    ticket_->runAction(sequence(easeSineOut(scaleTo(0.12F, 1.05F)), scaleTo(0.09F, 1)));
}

void GamePVP1V1RankModeLatestInfoDisplayLayer::updateBuyTicketDisplayLayer() {
    if (ticket_) {
        if (ClickableButtonSprite* buy = ticket_->getBuyButton()) {
            buy->setIsCanTouch(true);
            buy->setIsShowGray(false);
        }
    }
}

void GamePVP1V1RankModeLatestInfoDisplayLayer::removeBuyTicketDisplayLayer() {
    if (ticket_) {
        ticket_->playAnimiateWhenCloseCurrentLayer();
        // The reference is dropped while the dialog is still shrinking. From here on the layer
        // counts as having no offer, and a new one can be opened without waiting for the old one
        // to vanish.
        ticket_.reset();
        deleteBlackBackImageOnCommonLayer();
    }
}

// Shows one tip at a time, with near as the lower left corner of its box. A text drawn 200 by 50
// gets a box of 240 by 90, and near {300, 60} puts the box's middle at {420, 105}.
void GamePVP1V1RankModeLatestInfoDisplayLayer::showTip(const std::string& text, Point near) {
    hideTip();
    ColorLabelBMFont* label = ColorLabelBMFont::create(text, kFontBody);
    label->setColor(kBlack);
    label->setScale(0.714F);
    // The content size does not include the label's scale, so it is multiplied by the same 0.714
    // as above. The two figures must be changed together, or the box no longer fits its text.
    const Size drawn = label->getContentSize() * 0.714F;
    const Size size{drawn.width + 40, drawn.height + 40};
    NineSliceSprite* box =
        addPanel(this, "ui_frame_portrait_tips.png", size,
                 {near.x + size.width / 2, near.y + size.height / 2}, {.z = kPopupZ});
    addNode(box, label, box->getContentCenter());
    tip_ = box;
}

void GamePVP1V1RankModeLatestInfoDisplayLayer::hideTip() {
    removeAndForget(tip_);
}

} // namespace grumbleton
