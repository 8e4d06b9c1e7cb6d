/*
 * Runs a ranking dialog with three tabs and fills it from server replies. init builds the frame,
 * tabs, title plate and two footers, then selects the lordship tab without asking for data. A
 * later tab choice shows the reply kept for that mode or calls onRefresh_. Replies enter through
 * updateCurrentSelectedRankingList, which shows one whose kind matches mode_ and otherwise stores
 * it with a board built ahead of time. Replies and boards share the slots given by slotOf, so
 * mode_ has to be right before either is read. Passing parts such as the wait ring, the failure
 * strip and the empty text are found again by tag.
 */
#include "meta/ranking/GameRankingLayer.h"

#include <fmt/format.h>
#include <algorithm>
#include <vector>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/Nickname.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/effects/AnimatePacker.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/labels/SharedScale.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/CloseButton.h"
#include "meta/ranking/GameRankingBoard.h"
#include "meta/ranking/RankingRules.h"
#include "meta/ranking/StandardRankDetailInfoLayer.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -2;
constexpr int kTabPriority = -8;
constexpr int kTitlePriority = -150;
constexpr int kClosingBlocker = -151;
constexpr int kStripPriority = -129;
constexpr int kRingPriority = -131;
constexpr int kQuestionPriority = -131;
constexpr const char* kWaitAnimations = "NetTransAnimation.xml";
constexpr const char* kSwordAnimations = "ui_BirdAnimation.xml";
constexpr Size kFrameSize{846, 640};
constexpr Size kFooterSize{708, 76};
constexpr float kTabScale = 0.75F;
// Tabs stand this far apart from centre to centre. Counted from the frame's middle, lordship is at
// -284, 3v3 at -142 and multiplayer at 0.
constexpr float kTabPitch = 142;
constexpr int kSwordTag = 21;
constexpr int kSwordZ = 4;
constexpr float kSwordScale = 1.2F;
constexpr float kSmallestSwordScale = 0.8F;
constexpr float kSwordGap = 10;
constexpr float kRightEdgeStrip = 170;
constexpr int kFooterZ = 4;
constexpr int kStripZ = 5;
// The 3v3 board lies above its footer, which has z 4, while the other boards are added at 0 and
// lie under it.
constexpr int kTeamBoardZ = 5;
constexpr int kRewardListZ = 10;
constexpr float kPortraitRise = 7.74F;

constexpr Color kTabOff{180, 158, 135};
constexpr Color kTitleInk{71, 50, 3};

enum Text {
    kTeamTitle = 1,
    kNotConnected = 13,
    kNoRank = 16,
    kNoNickname = 17,
    kPvpTitle = 18,
    kTimedOut = 20,
    kLordshipTabText = 21,
    kLordshipTitle = 22
};
// An index into the 3v3 layer's own text list, not a number for rankingText, which takes the
// values of Text.
enum TeamText { kTeamTabText = 28 };

int titleOf(int tab) {
    switch (tab) {
    case GameRankingLayer::kTeamTab:
        return kTeamTitle;
    case GameRankingLayer::kPvpTab:
        return kPvpTitle;
    default:
        return kLordshipTitle;
    }
}

// Has to agree with titleOf on each tab, since one picks the data and the other the heading. Any
// other tab value falls to lordship in both.
RankBoardKind modeOf(int tab) {
    switch (tab) {
    case GameRankingLayer::kTeamTab:
        return RankBoardKind::Asynchronous3V3;
    case GameRankingLayer::kPvpTab:
        return RankBoardKind::PVP;
    default:
        return RankBoardKind::Lordship;
    }
}

// The footer comes back without a parent; displaySelectRankingList attaches it when its board is
// shown. The plate's tag is how a board finds the plaque that it writes over.
Node* makeFooter() {
    auto* footer = Node::create();
    footer->setContentSize(kFooterSize);
    footer->setAnchorPoint(kAnchorCenter);
    footer->setPosition({winWidth() / 2 + 34, 38});
    Sprite* explain = addSprite(footer, "ui_leaderboard_explain.png", footer->getContentCenter(),
                                {.tag = GameRankingShowContentLayer::kFooterPlateTag});
    explain->setScaleX(10.0F / 7);
    return footer;
}

} // namespace

GameRankingLayer::GameRankingLayer(NodeCallback rowClicked)
    : DialogLayer(kPriority), rowClicked_(std::move(rowClicked)) {
    animatePacker().loadAnimations(kWaitAnimations);
}

GameRankingLayer::~GameRankingLayer() = default;

// The order matters: addTitlePlate reads the strip that addFrame makes, and the first tab
// selection uses both footers, the tabs and the title plate.
bool GameRankingLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    addChild(PictureListKeeper::create("GameRankingLayerLoadImageResourceNameList"));
    animatePacker().loadAnimations(kSwordAnimations);
    addFrame();
    teamFooter_ = makeFooter();
    pvpFooter_ = makeFooter();
    const Point top = frame_->getPosition() + Point{0, kFrameSize.height / 2 - 78};
    // This is the middle tab's place, one pitch left of the frame's centre. The multiplayer tab
    // adds a pitch to it and the lordship tab takes one away.
    const Point tabs = top - Point{kTabPitch, 0};
    createRankTabButton(
        kTeamTab, tabs,
        languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[kTeamTabText]);
    createRankTabButton(kPvpTab, tabs + Point{kTabPitch, 0},
                        languageText().getUIStringManualCardTabStandardMode());
    createRankTabButton(kLordshipTab, tabs - Point{kTabPitch, 0}, rankingText(kLordshipTabText));
    addTitlePlate();
    GameBtnSpriteEffect* close =
        createFramedCloseButton(getButtonPriority() - 2, {this, &GameRankingLayer::onCloseClicked});
    addNode(this, close,
            frame_->getPosition() + Point{kFrameSize.width / 2 - close->getWidth() / 2 - 4,
                                          kFrameSize.height / 2 - close->getHeight() / 2 - 4},
            {.z = 6});
    playSwordAnimation();
    // On this first selection no sound plays and onRefresh_ is not called, so the first request
    // has to come from the dialog's owner.
    rankModeSelectCallBackFunc(kLordshipTab);
    return true;
}

// Gives back the sword animations that init loaded, so they are held only as long as the dialog is
// in use.
void GameRankingLayer::cleanup() {
    animatePacker().freeAnimations(kSwordAnimations);
    DialogLayer::cleanup();
}

void GameRankingLayer::addFrame() {
    const Point middle{winWidth() / 2 + 35, winHeight() / 2 - 32};
    frame_ = addPanel(this, "ui_frame_style_01a.png", kFrameSize, middle, {.tag = kFrameTag});
    for (const char* decoration :
         {"ui_frame_style_01e_up.png", "ui_frame_style_01e_down.png", "ui_frame_style_01f.png"}) {
        addSprite(this, decoration, middle, {.z = 1});
    }
    const Size strip = pictureSize("ui_leaderboard_bg.png");
    const Size size{strip.width + 10, strip.height};
    NineSliceSprite* back =
        addPanel(this, "ui_leaderboard_bg.png", size,
                 middle + Point{0, kFrameSize.height / 2 - 30 - size.height / 2}, {.z = 1});
    // An empty node laid over the strip holds the player's own rank. It can be emptied with
    // removeAllChildren while the strip behind it stays.
    auto* own = Node::create();
    own->setContentSize(size);
    ownRank_ = addNode(back, own, {}, {.z = 2});
}

// The tab number doubles as the button's tag, which getTab uses to find it. The anchor is the
// middle of the top edge, so the button hangs down from the given point.
void GameRankingLayer::createRankTabButton(int tab, Point top, std::string_view title) {
    const ClickableButtonLabelStyle style{std::string(title), kFontTitle};
    auto* button =
        ClickableButtonSprite::create("ui_tab_common_off.png", style, "", kTabPriority, true, true);
    button->setIsCanScale(false);
    button->setScale(kTabScale);
    button->getLabel()->shrinkToFit(button->getWidth() - 24);
    button->setOnClick({this, [this, tab] { rankModeSelectCallBackFunc(tab); }});
    addNode(this, button, top, {.anchor = Point{0.5F, 1}, .z = 3, .tag = tab});
}

// Sits in the strip's upper left corner, 16 in from the left and 6 down from the top. The label
// starts empty and carries tag 1, by which rankModeSelectCallBackFunc finds it to write the
// heading.
void GameRankingLayer::addTitlePlate() {
    auto* plate = TouchSprite::create("ui_leaderboard_tab_b02.png", kTitlePriority, true);
    const Node* back = ownRank_->getParent();
    const Point corner =
        back->getPosition() + Point{-back->getWidth() / 2 + plate->getWidth() / 2 + 16,
                                    back->getHeight() / 2 - plate->getHeight() / 2 - 6};
    addNode(this, plate, corner, {.z = 3, .tag = kTitlePlateTag});
    addLabel(plate, "", plate->getContentCenter(),
             {.font = kFontBody, .fitWidth = plate->getWidth() - 16, .tag = 1});
}

ClickableButtonSprite* GameRankingLayer::getTab(int tag) const {
    return getChildByTag<ClickableButtonSprite>(tag);
}

// Turns a kind into an index from 0 to 2: its number less one, with anything outside pulled to the
// nearest end. Kind 2 gives 1, and a kind numbered 7 would give 2. An unknown kind would therefore
// land in a real board's slot, so replies are checked for their kind before they are stored.
int GameRankingLayer::slotOf(RankBoardKind kind) {
    return std::clamp(static_cast<int>(kind) - 1, 0, 2);
}

std::optional<RankAllInfoFromServer>& GameRankingLayer::kept(RankBoardKind kind) {
    return replies_[static_cast<std::size_t>(slotOf(kind))];
}

const std::optional<RankAllInfoFromServer>& GameRankingLayer::kept(RankBoardKind kind) const {
    return replies_[static_cast<std::size_t>(slotOf(kind))];
}

GameRankingShowContentLayer* GameRankingLayer::getBoard(RankBoardKind kind) const {
    return boards_[static_cast<std::size_t>(slotOf(kind))];
}

// Lordship has no footer and gets null, so callers must test the result or pass it to code that
// accepts null.
Node* GameRankingLayer::getFooter(RankBoardKind kind) const {
    return kind == RankBoardKind::Asynchronous3V3 ? teamFooter_.get()
           : kind == RankBoardKind::PVP           ? pvpFooter_.get()
                                                  : nullptr;
}

// Tabs

void GameRankingLayer::rankModeSelectCallBackFunc(int tab) {
    if (!isFirstSelection_) {
        playSound(sounds::kSelection);
    }
    // mode_ already has a value before anything was chosen, so the first selection must not be
    // compared with it; otherwise init could return here with nothing set up.
    const bool wasSelected = !isFirstSelection_ && mode_ == modeOf(tab);
    if (wasSelected) {
        return;
    }
    ownRank_->removeAllChildren();
    removeChildByTag(kStripTag);
    removeChildByTag(kWaitRingTag);
    removeChildByTag(kNoRankTag);
    // Footers and boards are only detached here, not thrown away. They are attached again when
    // their mode is next shown.
    for (Node* footer : {teamFooter_.get(), pvpFooter_.get()}) {
        footer->removeFromParent();
    }
    for (const Ref<GameRankingShowContentLayer>& board : boards_) {
        if (board) {
            board->removeFromParent();
        }
    }
    rejustModeSelectButton(tab);
    // Must be set before the kept reply is shown, because updateCurrentSelectedRankingList treats
    // a reply of another kind than mode_ as a late one and would not display it.
    mode_ = modeOf(tab);
    if (const std::optional<RankAllInfoFromServer>& reply = kept(mode_)) {
        updateCurrentSelectedRankingList(*reply);
    } else if (!isFirstSelection_ && onRefresh_) {
        onRefresh_(this);
    }
    if (auto* plate = getChildByTag<Sprite>(kTitlePlateTag)) {
        plate->setPicture("ui_leaderboard_tab_b01.png");
        if (auto* label = plate->getChildByTag<ExLabelBMFont>(1)) {
            label->setString(rankingText(titleOf(tab)));
            label->setColor(kTitleInk);
            label->setScale(1.2F);
        }
    }
    isFirstSelection_ = false;
}

// Repaints all three tabs, so it needs no knowledge of which one was chosen before.
void GameRankingLayer::rejustModeSelectButton(int tab) {
    std::vector<ExLabelBMFont*> unselected;
    for (const int each : {kTeamTab, kPvpTab, kLordshipTab}) {
        if (ClickableButtonSprite* button = getTab(each)) {
            const bool selected = each == tab;
            button->updateButtonSpriteBackGroundImage(selected ? "ui_tab_common_on.png"
                                                               : "ui_tab_common_off.png");
            button->replaceClickedLabelContent("", selected ? kWhite : kTabOff,
                                               selected ? 1.3F : 1.2F, 1);
            if (!selected) {
                unselected.push_back(button->getLabel());
            }
        }
    }
    // The two tabs not chosen read alike, even when one of them had to shrink.
    if (unselected.size() == 2) {
        shareSmallestScale({unselected[0], unselected[1]});
    }
}

// Replies

void GameRankingLayer::updateCurrentSelectedRankingList(const RankAllInfoFromServer& reply) {
    removeChildByTag(kWaitRingTag);
    if (reply.rankBoardKind != RankBoardKind::Lordship &&
        reply.rankBoardKind != RankBoardKind::PVP &&
        reply.rankBoardKind != RankBoardKind::Asynchronous3V3) {
        return;
    }
    // The player may have changed tabs while the request was under way. Such a reply is stored for
    // its own tab and leaves the visible one's rows alone.
    if (reply.rankBoardKind != mode_) {
        handleGameServerDelayReturnNotDisplayRankingList(reply);
        return;
    }
    ownRank_->removeAllChildren();
    shownLast_ = reply;
    // The first reply for a mode is the one that is kept. On a tab switch, reply refers to the
    // kept object itself, and this test avoids assigning it to itself.
    if (!kept(mode_)) {
        kept(mode_) = reply;
    }
    // Both conditions are needed: a player without a rank still sees a board that has rows, and
    // one with a rank still sees the own-rank strip.
    if (reply.ownRankPosition == 0 && reply.rankRows.empty()) {
        addLabel(this, rankingText(kNoRank), {winWidth() / 2 + 40, winHeight() / 2 - 72},
                 {.font = kFontBody,
                  .scale = 10.0F / 7,
                  .width = 600,
                  .alignment = TextAlignment::Center,
                  .tag = kNoRankTag});
        return;
    }
    displaySelectRankingList(reply);
    displaySelfRankingItemInfo(reply);
}

// Keeps the reply and builds its board without attaching it, so choosing that tab later shows it
// with no new request. A mode that already has a reply ignores later ones that come this way.
void GameRankingLayer::handleGameServerDelayReturnNotDisplayRankingList(
    const RankAllInfoFromServer& reply) {
    if (kept(reply.rankBoardKind)) {
        return;
    }
    kept(reply.rankBoardKind) = reply;
    boards_[static_cast<std::size_t>(slotOf(reply.rankBoardKind))] = buildBoard(reply);
}

// Building also writes on the footer, even while that footer is off the screen. Lordship passes
// null here.
GameRankingShowContentLayer* GameRankingLayer::buildBoard(const RankAllInfoFromServer& reply) {
    auto* board = GameRankingShowContentLayer::create(rowClicked_);
    if (reply.rankBoardKind == RankBoardKind::Asynchronous3V3) {
        board->updatePlayerRankLayer(reply, teamFooter_);
    } else {
        board->updateStanderdRankLayer(reply, getFooter(reply.rankBoardKind));
    }
    return board;
}

void GameRankingLayer::displaySelectRankingList(const RankAllInfoFromServer& reply) {
    // The caller has checked that the reply's kind equals mode_, so this slot belongs to the
    // reply. A board already there is used again.
    Ref<GameRankingShowContentLayer>& board = boards_[static_cast<std::size_t>(slotOf(mode_))];
    if (!board) {
        board = buildBoard(reply);
    }
    // A second reply for the same tab finds the board still attached, and a node must leave its
    // parent before it is added again. The footer below is treated likewise.
    board->removeFromParent();
    addChild(board, mode_ == RankBoardKind::Asynchronous3V3 ? kTeamBoardZ : 0);
    if (Node* footer = getFooter(mode_)) {
        footer->removeFromParent();
        addChild(footer, kFooterZ);
        addQuestionButton(footer);
    }
}

void GameRankingLayer::addQuestionButton(Node* footer) {
    // The footer outlives tab switches with its children, so the old button is taken off first;
    // otherwise one more would pile up at each showing.
    footer->removeChildByTag(kQuestionTag);
    auto* question = ZoomInOutButtonSprite::create("ui_button_pvc5p_questionmark.png",
                                                   kQuestionPriority, true, true);
    question->setOnClick({this, &GameRankingLayer::onQuestionClicked});
    addNode(footer, question, {footer->getWidth() - 51, footer->getHeight() / 2},
            {.scale = 0.8F, .z = 2, .tag = kQuestionTag});
}

void GameRankingLayer::onQuestionClicked() {
    playSound(sounds::kSelection);
    if (shownLast_) {
        addChild(StandardRankDetailInfoLayer::create(*shownLast_), kRewardListZ);
    }
}

// Lays out the strip from right to left: rank badge, portrait, name, score, then icon. Each part
// is placed from the left edge of the one before. The caller has to empty ownRank_ first, since
// this only adds.
void GameRankingLayer::displaySelfRankingItemInfo(const RankAllInfoFromServer& reply) {
    Node* own = ownRank_;
    const float width = own->getWidth();
    const float height = own->getHeight();
    const std::uint32_t rank = reply.ownRankPosition;
    // The rank is unsigned and 0 means no position, so the lower bound keeps an unranked player
    // from getting a top-three badge and a medal picture numbered 0.
    const bool isTop = rank >= 1 && rank <= 3;
    Sprite* badge =
        addSprite(own, isTop ? "ui_leaderboard_top_bg.png" : "ui_leaderboard_top_bg_02.png",
                  {width - 100, height * 2 / 3 + 10});
    addLabel(badge, rankBadgeText(rank), badge->getContentCenter(),
             {.font = kFontBody, .scale = 2, .width = 300, .fitWidth = 70});
    if (isTop) {
        addSprite(badge, fmt::format("vip{}.png", rank), badge->getContentCenter(),
                  {.scale = 1.5F, .z = 1});
    }
    const Size frameSize = pictureSize("ui_mainmenu_portrait_frame.png") * 0.7F;
    const Point frameAt{badge->getBoundingBox().minX() - frameSize.width / 2 - 4,
                        badge->getPositionY()};
    addSprite(own, "ui_mainmenu_portrait_frame.png", frameAt, {.scale = 0.7F});
    // Starts from the frame's width and grows if the portrait is drawn wider. With a frame of 70
    // and a picture of 90, the line ends 45 + 8 = 53 left of the portrait's centre. Without a
    // portrait the frame alone counts.
    float pictureWidth = frameSize.width;
    if (const PortraitInfo* portrait =
            gameData().portraits().getSinglePortraitInfoObject(playerInfo().getImageIndex())) {
        Sprite* picture = addSprite(own, portrait->getImagePath(),
                                    frameAt + Point{0, kPortraitRise}, {.scale = 0.6F});
        pictureWidth = std::max(pictureWidth, picture->getBoundingBox().size.width);
    }
    // The score and then the name make one line that ends left of the portrait, however wide
    // its picture is drawn, above the tabs: under the name, a four-digit score ran into them.
    const float right = frameAt.x - pictureWidth / 2 - 8;
    const float lineY = height * 2 / 3 + 26;

    // The multiplayer icon and score are the starting values, replaced for the other two kinds.
    std::string icon = "ui_icon_mainmenu_pvp_score.png";
    float iconScale = 1;
    std::uint32_t score = reply.ownPVPScore;
    if (reply.rankBoardKind == RankBoardKind::Asynchronous3V3) {
        icon = "ui_icon_mainmenu_3v3_score.png";
        score = reply.own3V3Score;
    } else if (reply.rankBoardKind == RankBoardKind::Lordship) {
        icon = gameData().standing().lordshipImageName(
            static_cast<std::uint8_t>(reply.ownLordshipLevel));
        iconScale = 0.75F;
        score = reply.ownLordshipValue;
    }
    const std::string& nickname = playerInfo().getNickName();
    // The title plate covers the strip's left part, so the line may begin only 10 past its right
    // edge, converted to the strip's coordinates. Without a plate the limit is the strip's own
    // edge.
    float left = 0;
    if (const Node* plate = getChildByTag(kTitlePlateTag)) {
        left = own->convertToNodeSpace({plate->getWorldBoundingBox().maxX(), 0}).x + 10;
    }
    auto* name =
        LabelTTF::create(nickname.empty() ? rankingText(kNoNickname) : nickname, "Arial", 22);
    addNode(own, name, {right, lineY}, {.anchor = kAnchorRight});
    ExLabelBMFont* value = addLabel(own, fmt::format("{}", score), {},
                                    {.font = kFontBody, .scale = 8.0F / 7, .anchor = kAnchorRight});
    Sprite* badgeIcon = addSprite(own, icon, {}, {.scale = iconScale, .anchor = kAnchorRight});
    // The score and icon are measured before they have a place, because their width decides how
    // much of the name fits. The 2 is the gap between them.
    const float scoreWidth =
        value->getBoundingBox().size.width + 2 + badgeIcon->getBoundingBox().size.width;
    if (!nickname.empty()) {
        // The name gets what is left, but at most 214. With right 500, left 200 and a score width
        // of 110, it gets 500 - 200 - 110 - 10 = 180; with left 100 it would be 280, so 214
        // applies.
        name->setString(
            getSpecifyLengthNickName(nickname, std::min(214.0F, right - left - scoreWidth - 10)));
    }
    // Has to follow the shortening of the name, whose left edge moves right when it is cut.
    value->setPosition({name->getBoundingBox().minX() - 10, lineY});
    badgeIcon->setPosition({value->getBoundingBox().minX() - 2, lineY});
}

// Searches only the reply shown last, not those kept for other tabs. An id that is not found gives
// a default entry, so the caller must be able to tell that from a real row.
RankSinglePlayerInfoFromServer GameRankingLayer::getRankSinglePlayerInfoByPlayerID(
    std::uint16_t playerId) const {
    if (shownLast_) {
        for (const RankSinglePlayerInfoFromServer& entry : shownLast_->rankRows) {
            if (entry.rankPlayerID == playerId) {
                return entry;
            }
        }
    }
    return {};
}

// The wait ring and the strips

void GameRankingLayer::playerRequestRankWaitGrayLayer() {
    removeChildByTag(kStripTag);
    removeChildByTag(kWaitRingTag);
    auto* ring = TouchSprite::create(kRingPriority, true);
    ring->setContentSize({frame_->getWidth() - 72, 430});
    addNode(this, ring, frame_->getPosition() - Point{0, 70}, {.z = kStripZ, .tag = kWaitRingTag});
    Sprite* turning = addSprite(ring, "loading_ring.png", ring->getContentCenter());
    turning->runAction(repeatForever(rotateBy(2.5F, 360)));
}

void GameRankingLayer::playerRequestRankInfoFailure() {
    showStrip(kNotConnected, 600);
}

void GameRankingLayer::playerRequestRankInfoTimeOut() {
    showStrip(kTimedOut, 450);
}

// Puts up a failure text that asks again through onRefresh_ when it is clicked. The ring goes in
// any case, since the wait is over.
void GameRankingLayer::showStrip(int text, float lineWidth) {
    removeChildByTag(kWaitRingTag);
    removeChildByTag(kStripTag);
    for (const Ref<GameRankingShowContentLayer>& board : boards_) {
        // Boards built ahead of time exist without a parent, so the parent tells whether one is on
        // screen. If so, its rows stay and no strip covers them.
        if (board && board->getParent() == this) {
            return;
        }
    }
    auto* strip = TouchSprite::create(kStripPriority, false);
    strip->setContentSize({frame_->getWidth() - 72, 430});
    strip->setOnClick({this, [this] {
                           if (onRefresh_) {
                               onRefresh_(this);
                           }
                       }});
    addNode(this, strip, frame_->getPosition() - Point{0, 70}, {.z = kStripZ, .tag = kStripTag});
    ExLabelBMFont* label = addLabel(strip, rankingText(text), strip->getContentCenter(),
                                    {.font = kFontBody,
                                     .scale = 10.0F / 7,
                                     .color = kBlack,
                                     .width = lineWidth,
                                     .alignment = TextAlignment::Center,
                                     .z = 1});
    // Black words need parchment under them on the dark board.
    const Size words = label->getBoundingBox().size;
    // Added after the label because its size comes from the laid-out words, 24 wider on each side
    // and 14 higher. The label's z of 1 keeps the text on top.
    addPanel(strip, "ui_frame_secondpopup_04.png", {words.width + 48, words.height + 28},
             strip->getContentCenter());
    label->runAction(repeatForever(sequence(fadeTo(1, 80), fadeTo(1, 255))));
}

// The sword

/// The sword stands between the board and the strip at the window's right edge where the table's
/// seats and the lobby's buttons are, shrunk to the room there; with too little room it is left
/// out.
std::optional<GameRankingLayer::SwordPlace> GameRankingLayer::swordPlace(const Node& sword) const {
    const float from = frame_->getPosition().x + kFrameSize.width / 2 + kSwordGap;
    const float to = winWidth() - kRightEdgeStrip;
    const float scale = std::min(kSwordScale, (to - from) / sword.getWidth());
    // Also catches a window with no room at all, where the scale is zero or negative, before the
    // clamp below, which needs its lower bound not to exceed the upper.
    if (scale < kSmallestSwordScale) {
        return std::nullopt;
    }
    const float half = sword.getWidth() * scale / 2;
    return SwordPlace{{std::clamp(winWidth() / 2 + 624, from + half, to - half), 206}, scale};
}

// Plays the sword's entry once, then starts the repeating light. Without room neither is shown,
// because the light is started only from this sequence.
void GameRankingLayer::playSwordAnimation() {
    auto* sword = Sprite::create("ui_leaderboard_sword_01.png");
    const std::optional<SwordPlace> place = swordPlace(*sword);
    if (!place) {
        return;
    }
    addNode(this, sword, place->position, {.scale = place->scale, .z = kSwordZ});
    sword->runAction(sequence(delay(1), animatePacker().getAnimate("RankSword"), delay(3),
                              call(this, &GameRankingLayer::startSwordLight)));
}

void GameRankingLayer::startSwordLight() {
    // The tag belongs to the light of the previous round; the sword itself has no tag and stays
    // underneath.
    removeChildByTag(kSwordTag);
    auto* light = Sprite::create("ui_leaderboard_sword_light_01.png");
    const std::optional<SwordPlace> place = swordPlace(*light);
    if (!place) {
        return;
    }
    addNode(this, light, place->position, {.scale = place->scale, .z = kSwordZ, .tag = kSwordTag});
    // Each round ends by starting the next, and the light is made invisible once its animation has
    // run. The particles are children of the light, so they go with it when the next round removes
    // it.
    light->runAction(
        sequence(animatePacker().getAnimate("SwordLight"), fadeTo(0, 0),
                 call(light,
                      [light] {
                          addParticles(light, "particle_ui_leaderboard_shining.plist", {64, 72});
                      }),
                 delay(4), call(this, &GameRankingLayer::startSwordLight)));
}

// Closing

void GameRankingLayer::onCloseClicked() {
    if (onClose_) {
        onClose_(this);
    }
}

// A touch outside the frame closes like the button does. The base class still gets the touch
// afterwards, and its answer is the one returned.
bool GameRankingLayer::onTouchBegan(const Touch& touch) {
    if (frame_ && takeOutsideTouch(touch, frame_->getWorldBoundingBox())) {
        onCloseClicked();
    }
    return DialogLayer::onTouchBegan(touch);
}

void GameRankingLayer::playAnimiateWhenCloseCurrentLayer() {
    leaveDroppedInDialog(*this, leaving_, kClosingBlocker, onGone_);
}

} // namespace grumbleton
