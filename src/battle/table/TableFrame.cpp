/*
 * Builds the parts of the battle table that stay in place and keeps them up to date: the
 * background, the seat panels, the light on the acting seat, the top right corner and the
 * asynchronous 3v3 clock. createAllHeroLayer has to run before createHeroMask and createCorner,
 * since it fills the panels_ they work from. Each light is handed to its panel, and later fades
 * reach it by seat number. Touches on the seats go to the other components through the callbacks
 * registered here. The clock is a one-second timer on the table node, and the host is told when
 * its time is up.
 */
#include "battle/table/TableFrame.h"

#include <cmath>

#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/HeroMask.h"
#include "battle/panels/SeatPlaces.h"
#include "battle/panels/SelectItem.h"
#include "battle/table/TableHost.h"
#include "battle/table/input/AnswerSender.h"
#include "battle/table/opening/ModePanels.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/talk/BattleChat.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/LayoutTable.h"
#include "data/SceneryTable.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

// Scheduling and unscheduling must use the same name, or stopClock would leave the countdown
// running.
constexpr const char* kClockTimer = "battle clock";
constexpr float kMaskFadeSeconds = 0.5F;
/// A seat's light covers much of the table: it changes every other frame, in steps too small to
/// see.
constexpr int kMaskFadeSteps = 10;
/// Rage is left out of the story tasks before this one, and of the tower up to that floor.
constexpr int kFirstRageSkillTask = 15;
constexpr int kLastCalmFloor = 3;

/// By the number of seats less two, then by place; x counts from the middle of the window.
constexpr Point kMaskPoints[7][8] = {
    {{0, 200.25}, {0, 584.25}},
    {{0, 143.75}, {256, 483.25}, {-256, 483.25}},
    {{0, 143.75}, {340, 483.25}, {0, 642}, {-340, 483.25}},
    {{0, 143.75}, {361.25, 442}, {256, 633}, {-256, 633}, {-361.25, 442}},
    {{0, 143.75}, {371.75, 412.75}, {311, 627}, {0, 650.25}, {-311, 627}, {-371.75, 412.75}},
    {{0, 143.75},
     {385.25, 351.5},
     {330.75, 601.5},
     {178.75, 645.25},
     {-178.75, 645.25},
     {-330.75, 601.5},
     {-385.25, 351.5}},
    {{0, 143.75},
     {385, 331.5},
     {360.5, 583.75},
     {299.25, 633.5},
     {0, 652.5},
     {-299.25, 633.5},
     {-360.5, 583.75},
     {-385, 330.5}},
};

/// The points are those of the narrowest window. In a wider one a light moves out with its seat.
Point maskPlace(int seatCount, int place, GameType type) {
    // The width for which kMaskPoints was measured; half of it, 512, is the middle that its x
    // values count from.
    constexpr float kNarrowestWidth = 1024;
    const auto seatX = [&](float width) {
        return seatPlace(seatCount, place, type, width).panel.x;
    };
    // The local seat's light stays centred. Any other light moves by as much as its panel does
    // between the narrowest window and this one: if the panel's x goes from 800 to 976, the middle
    // becomes 512 + 176 = 688.
    const float middle = place == 0
                             ? winCenter().x
                             : kNarrowestWidth / 2 + seatX(winWidth()) - seatX(kNarrowestWidth);
    // The table has rows for 2 to 8 seats, so any other count would read outside it. Rows with
    // fewer seats are padded with zero points, which a place below seatCount does not reach.
    return kMaskPoints[seatCount - 2][place] + Point{middle, 0};
}

Point clockPlace() {
    return {winWidth() - 85, winHeight() - 30};
}

// Places count from 0 and picture numbers from 01. With five seats, place 4 gives
// "gameui_frame_actor_5player_05.png", while place 0 gives "gameui_frame_actor_3player_01.png".
std::string maskPicture(int seatCount, int place) {
    // The local seat's part of the table is the same from three seats up.
    const int drawnFor = place == 0 ? std::min(seatCount, 3) : seatCount;
    return fmt::format("gameui_frame_actor_{}player_{:02}.png", drawnFor, place + 1);
}

// Does nothing for a null panel or one without a mask, so callers may pass the result of
// heroBySeat unchecked. A fade still under way is stopped first, or the two would both be setting
// the opacity. The easing rounds progress to tenths: 0.26 becomes 0.3.
void fadeMask(const HeroLayer* panel, int opacity) {
    if (HeroMask* mask = panel != nullptr ? panel->getHero_Mask().get() : nullptr) {
        mask->stopAllActions();
        mask->runAction(ease(fadeTo(kMaskFadeSeconds, opacity), [](float progress) {
            return std::round(progress * kMaskFadeSteps) / kMaskFadeSteps;
        }));
    }
}

} // namespace

void TableFrame::createBackground() {
    if (state().mode == ModeType::ThreeVersusThree &&
        state().gameType == GameType::Asynchronous3V3) {
        background_ =
            addArmature(&layer(), "3v3bg", winCenter(), table_z::kBackground, "3v3stand03");
    } else {
        Sprite* const table = addSprite(&layer(), state().background->image, winCenter(),
                                        {.scale = 1.4F, .z = table_z::kBackground});
        // The table tops are opaque and lie under everything else: drawn without blending, each
        // part of the window drawn again costs less.
        table->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
        background_ = table;
    }
}

// Expects at least one player, because the local seat is read from the first panel. The callbacks
// point at other components, which is possible here since all of them are constructed before the
// table is built.
void TableFrame::createAllHeroLayer(
    const ArrayList<GameStartGotResponse::GameRoomPlayerInfo>& players) {
    seatLayer_ = AllHeroLayer::create(state().mode, players, state().gameType);
    seatLayer_->setIgnoreAnchorPointForPosition(false);
    seatLayer_->registHeroEventListener(seatCallbacks());
    seatLayer_->setOpenFanZ(table_z::kSeatsWithOpenFan);
    layer().addChildAt(seatLayer_.get(), winCenter(), table_z::kSeats);
    // The asynchronous 3v3 game's yard has torches that flicker under the seats.
    if (!(state().mode == ModeType::ThreeVersusThree &&
          state().gameType == GameType::Asynchronous3V3)) {
        // Added after the seat layer at the same z, to lie right above the seats. In the
        // asynchronous 3v3 game it stays null, and divideAboveSeats then changes nothing.
        aboveSeats_ = layer().addChild(Node::create(), table_z::kSeats);
        divideAboveSeats();
    }
    // Taken while everyone is still alive: the seat layer's own list holds the living only, but
    // panels_ must go on listing the dead as well.
    panels_ = seatLayer_->getHeros();
    state().localSeat = panels_.front()->getSeat();
}

void TableFrame::setShaking(bool shaking) {
    shaking_ = shaking;
    divideAboveSeats();
}

void TableFrame::setDimmed(bool dimmed) {
    dimmed_ = dimmed;
    divideAboveSeats();
}

// Works the division out anew from both flags, so shaking and dimming may overlap and end in
// either order. Dimming alone ends only the division above the seats; the seat layer stays drawn
// apart until the table shakes.
void TableFrame::divideAboveSeats() {
    if (aboveSeats_) {
        aboveSeats_->setDrawnApart(!shaking_ && !dimmed_);
        seatLayer_->setDrawnApart(!shaking_);
    }
}

SeatCallbacks TableFrame::seatCallbacks() const {
    return {
        .releaseHero = {&sender(), &AnswerSender::funcHeroClicked},
        .longTouchHero = {&tips(), &TableTips::funcHeroTouchedTip},
        .doChatEvent = {&chat(), &BattleChat::showChatEmojiList},
        .releaseDefectButton = {&tips(), &TableTips::AbilitiTip},
        .releaseAbilityButton = {&sender(), &AnswerSender::funcReleaseAbilityButton},
        .timeOut = {&sender(), &AnswerSender::timeOutCallBack},
        .processAnimateOver = {&texts(), &BattleTexts::processAnimationOver},
        .showTouchHealthPointTip = {&tips(), &TableTips::showTouchHealthPointTip},
        .releasehealthPointTip = {&tips(), &TableTips::delHealthPointTip},
        .equipTouchBegan = {&tips(), &TableTips::equipTouchBegan},
        .equipTouchEnd = {&tips(), &TableTips::equipTouchEnd},
        .buffTouchBegan = {&tips(), &TableTips::buffTouchBeganFunc},
        .buffTouchEnd = {&tips(), &TableTips::buffTouchEndFunc},
        .touchRage = {&tips(), &TableTips::touchRage},
        .relaseRage = {&tips(), &TableTips::relaseRage},
        .fire3v3ButtonBegan = {&modePanels(), &ModePanels::fire3v3ButtonBegan},
        .fire3v3ButtonEnded = {&modePanels(), &ModePanels::fire3v3ButtonEnded},
        .GameFastChatBtnEvent = {&chat(), &BattleChat::GameFastChatBtnEvent},
    };
}

// Makes one light for each panel, fully transparent until showHeroMask fades it in. The panel's
// index in panels_ is its place, which selects both the picture and the position.
void TableFrame::createHeroMask() {
    const int seatCount = panels_.count();
    for (int place = 0; place < seatCount; ++place) {
        HeroMask* const mask = HeroMask::create(maskPicture(seatCount, place), state().background);
        mask->setOpacity(0);
        addNode(&layer(), mask, maskPlace(seatCount, place, state().gameType),
                {.scale = 2, .z = table_z::kMasks});
        panels_[place]->setHero_Mask(mask);
    }
}

// The new seat is stored before the old one fades out. If both are the same, the second fade stops
// the first and the light stays on. A seat that is not at this table just puts the old light out.
void TableFrame::showHeroMask(int seat) {
    invisHeroMask(std::exchange(highlightedSeat_, seat));
    fadeMask(heroBySeat(seat), state().background->opacity);
}

// Leaves highlightedSeat_ as it is, so getHighlightedSeat still names the seat whose light was put
// out this way.
void TableFrame::invisHeroMask(int seat) {
    fadeMask(heroBySeat(seat), 0);
}

void TableFrame::createCorner() {
    Node* const infoButton = tips().createGameInfoBtn();
    if (!isOneVersusOne(state().mode)) {
        opening().drawRole();
    }
    // The board is looked up only after drawRole has had its turn. Without a board, or in the PVP
    // and PracticeDojo types, the corner stays as it is at this point.
    auto* const board = layer().getChildByTag<SelectItem>(table_tag::kRoleBoard);
    const GameType type = state().gameType;
    if (board == nullptr || type == GameType::PVP || type == GameType::PracticeDojo) {
        return;
    }
    opening().hideRoleIcons();
    if (type == GameType::Tower) {
        board->removeFromParent();
        infoButton->removeFromParent();
        // On floors 1 to 3 the rage parts of seat 1 are hidden; from floor 4 on they stay.
        if (host().getPapadoGameCurrentFloorValue() <= kLastCalmFloor) {
            setHeroRageImageAndSkillIconUnvisible(heroBySeat(1), false);
        }
    } else if (type == GameType::Asynchronous3V3) {
        infoButton->removeFromParent();
        prepareTeamBattle(board);
    } else {
        addDifficultyMarks(board);
    }
}

void TableFrame::addDifficultyMarks(Node* board) {
    constexpr int kMarks = 3;
    // The frame's plate, near its bottom edge, lies in the middle of the board and inside its rim.
    constexpr float kPlateScale = 1.2F;
    constexpr float kPlateAboveBottom = 32;
    Sprite* frame = Sprite::create("ui__frame_manual_hero_smallframe2b.png");
    frame->setScale(kPlateScale);
    // Lifts the frame until its plate, not its own centre, meets the middle of the board. A frame
    // 100 high moves up by (50 - 32) * 1.2 = 21.6.
    addNode(board, frame,
            board->getContentCenter() +
                Point{0, (frame->getHeight() / 2 - kPlateAboveBottom) * kPlateScale});
    const int difficulty = host().getDifficultyLevel();
    for (int index = 0; index < kMarks; ++index) {
        // Difficulty 2 lights the first two marks and leaves the third dark. Difficulty 0, the
        // host's default, and the demonstration light all three.
        const bool lit = index < difficulty || difficulty == 0 || isDemonstration();
        const GameNodeInfo row = layoutRow(lit ? "hqjahzbif" : "rbsmsypvtb");
        // The row's first label text holds the distance between marks: with "30" they stand at 0,
        // 30 and 60.
        const Point offset{std::atoi(row.labelText(0).c_str()) * index, 0};
        setNodeAttribute(offset, row, board->addChild(Sprite::create(row.ImageName), 1));
    }
}

// Turns the role board into the clock's backing, so the board and the label share clockPlace.
void TableFrame::prepareTeamBattle(SelectItem* board) {
    board->setPicture("ui_3v3_timer_background.png");
    board->setPosition(clockPlace());
    board->setHoldForTip({&modePanels(), &ModePanels::show3v3TimeTip},
                         {&modePanels(), &ModePanels::del3v3TimeTip});
    for (int place = 0; place < panels_.count(); ++place) {
        panels_[place]->setRoleMarkerCanTouch(false);
        // Places count from the local seat, so the enemies are the three at 2, 3 and 4; places 0,
        // 1 and 5 get no fire button.
        const bool enemy = place >= 2 && place <= 4;
        if (enemy) {
            panels_[place]->draw3v3FireBtn();
        }
    }
    // Shows the starting time at once; the timer's first call comes a second later.
    showClock();
    layer().schedule(kClockTimer, {this, &TableFrame::showGameCountdown}, 1);
}

void TableFrame::showGameCountdown() {
    if (clock_.tick()) {
        showClock();
    } else {
        // The timer is stopped before the host hears of it, so that no later tick reports the end
        // again.
        stopClock();
        host().onBattleClockRanOut();
    }
}

// Only moves the clock and redraws it. If the time away used up what was left, the host learns of
// it from a later tick, not from here.
void TableFrame::UpGameTime(int secondsAway) {
    clock_.skip(secondsAway);
    showClock();
}

void TableFrame::stopClock() {
    layer().unschedule(kClockTimer);
}

void TableFrame::showClock() {
    // The first call creates the label; later ones only change its text and colour.
    if (!clockLabel_) {
        clockLabel_ = addLabel(&layer(), "", clockPlace(),
                               {.font = kFontBadge, .scale = 1.4F, .z = table_z::kPopup});
    }
    clockLabel_->setString(clock_.text());
    clockLabel_->setColor(clock_.isRunningLow() ? Color{209, 30, 30} : kWhite);
}

// Accepts a null panel, as heroBySeat may return one, and skips the parts that a panel lacks.
// Hiding also changes the glow's picture, and showing the parts again does not change it back.
void TableFrame::setHeroRageImageAndSkillIconUnvisible(HeroLayer* panel, bool visible) {
    if (panel == nullptr) {
        return;
    }
    for (Node* part :
         {panel->getChildByTag(HeroLayer::kUnknownRageSkillTag), panel->getRangeBarMaskSprite(),
          panel->getRageBarInstance(), panel->getRageBarSide(), panel->getRageButton(),
          panel->getRageIconButtonInstance()}) {
        if (part != nullptr) {
            part->setVisible(visible);
        }
    }
    if (Sprite* glow = panel->getOutLumiaInstance(); glow != nullptr && !visible) {
        glow->setPicture("gameui_playerregion_outsideglow2.png");
    }
}

void TableFrame::heroClip(Node* stencil, HeroLayer* panel) {
    if (panel == nullptr || panel->getHeroImageInstance() == nullptr) {
        return;
    }
    // The panel is brought to rest before its positions are read, or the outline would be cut for
    // a panel in mid-movement or tilted.
    panel->stopAllActions();
    panel->setRotation(0);
    // Uses world positions and multiplies by the panel's own scale: a mask drawn at 2 on a panel
    // scaled to 0.8 is added at 1.6.
    const auto cutOut = [&](std::string_view picture, const Node* at, float scale) {
        addSprite(stencil, picture, invertPosition(at))
            ->setScale(scale * panel->getScaleX(), scale * panel->getScaleY());
    };
    const Node* portrait = panel->getHeroImageInstance();
    cutOut("tutorial_playermask.png", portrait, 2);
    cutOut(panel->getHeroPorptraitImageName(), portrait, 1);
    cutOut("tutorial_playermask_rage_hp.png", portrait, 2);
    if (state().taskId >= kFirstRageSkillTask) {
        cutOut("tutorial_playermask_rageskill.png", panel, 2);
        cutOut("tutorial_playermask_rage.png", panel, 2);
    }
}

} // namespace grumbleton
