/*
 * Builds the table's hero panels, one for each seated player, starting with the local player at
 * position 0 and going on in list order. `init` creates the panels and fills `heroes_`, which the
 * later calls for listeners and for removal from the order work on. The layer also raises its own
 * z order while at least one card fan is open, counting the fans so that overlapping ones restore
 * it just once.
 */
#include "battle/panels/AllHeroLayer.h"

#include <algorithm>

#include "battle/panels/HeroLayer.h"
#include "battle/panels/SeatPlaces.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

// Keeps the bars above siblings added with a lower z order.
constexpr int kBarZ = 10;

} // namespace

AllHeroLayer::AllHeroLayer(ModeType mode,
                           const ArrayList<GameStartGotResponse::GameRoomPlayerInfo>& players,
                           GameType gameType)
    : mode_(mode), players_(players), gameType_(gameType) {}

bool AllHeroLayer::init() {
    // Loaded before the panels are built.
    for (const char* file : {"ragebar.xml", "rageskill_animation.xml", "target.xml"}) {
        animatePacker().loadAnimations(file);
    }
    addSprite(this, "gameui_ownbg_01.png", {winWidth() - 76, 85});
    skillWell_ = addSprite(this, "gameui_ownbg_02.png", {62, 79});

    const int first = findLocalEntry();
    const int seatCount = std::min(players_.count(), kMostSeats);
    for (int position = 0; position < seatCount; ++position) {
        // Wraps round the list so that the local player comes first: of five players with the
        // local one at index 3, positions 0 to 4 take entries 3, 4, 0, 1 and 2. With no players
        // the loop does not run, so there is no division by zero.
        addPanel(players_[(first + position) % players_.count()], position, seatCount);
    }
    return true;
}

int AllHeroLayer::findLocalEntry() const {
    // Outside PVP the local player goes by a fixed id instead of the account's. The account id is
    // cut to sixteen bits before it is compared.
    const std::uint16_t localId = gameType_ == GameType::PVP
                                      ? static_cast<std::uint16_t>(playerInfo().getPlayerID())
                                      : kLocalHumanPlayerId;
    const auto found =
        std::ranges::find(players_, localId, &GameStartGotResponse::GameRoomPlayerInfo::playerID);
    // If the local player is not in the list, the first entry takes position 0.
    return found != players_.end() ? static_cast<int>(found - players_.begin()) : 0;
}

void AllHeroLayer::addPanel(GameStartGotResponse::GameRoomPlayerInfo player, int position,
                            int seatCount) {
    const SeatPlace place = seatPlace(seatCount, position, gameType_, winWidth());
    HeroLayer* panel = HeroLayer::create(player, position);
    panel->setmode(mode_);
    panel->setCurrentGameType(gameType_);
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setHeroScaleX(place.scale);
    panel->setZoom(1);
    panel->drawCardNumber();
    panel->drawHealthIcon();
    panel->drawRole();
    if (!isOneVersusOne(mode_)) {
        panel->drawUnknownRageSkill();
    }
    addChildAt(panel, place.panel);

    // The holder is a child of this layer, not of the panel, so its place is in the layer's
    // coordinates and it does not move with the panel.
    addChildAt(panel->getProgressHolder(), place.smallBar, kBarZ);
    if (position == 0) {
        // The local seat's progress layer also belongs to this layer; at the other seats it
        // belongs to the panel and follows it.
        addChild(panel->getProgressLayer());
    } else {
        panel->addChild(panel->getProgressLayer(), kBarZ);
    }
    // Added in order of position, so at first the index in `heroes_` equals the position.
    heroes_.add(panel);
}

// Reaches only the panels in `heroes_` at the time of the call, so it has to come after `init`.
void AllHeroLayer::registHeroEventListener(const SeatCallbacks& callbacks) {
    for (HeroLayer* panel : heroes_) {
        panel->registTouchEventListener(callbacks);
    }
}

// Takes the panel out of the list only; it stays in the scene. The panels behind it move up by
// one, so all get their index anew.
void AllHeroLayer::removeFromOrder(HeroLayer* panel) {
    heroes_.remove(panel);
    for (int index = 0; index < heroes_.count(); ++index) {
        heroes_[index]->setHeroIdInList(index);
    }
}

void AllHeroLayer::emptySkillWell() {
    if (skillWell_) {
        skillWell_->runAction(sequence(fadeOut(0.3F), removeSelf()));
        // Let go at once, while the sprite is still fading, so a second call does nothing.
        skillWell_.reset();
    }
}

void AllHeroLayer::fanOpened() {
    // Only the first open fan stores the resting order; a second one would store the raised order
    // in its place. An `openFanZ_` of 0 means that the layer is not raised.
    if (openFans_++ == 0 && openFanZ_ != 0) {
        restingZ_ = getZOrder();
        setZOrder(openFanZ_);
    }
}

void AllHeroLayer::fanClosed() {
    // A close without a matching open is ignored, so the count cannot go below 0. After two opens,
    // the first close leaves the layer raised and the second puts it back.
    if (openFans_ > 0 && --openFans_ == 0 && openFanZ_ != 0) {
        setZOrder(restingZ_);
    }
}

} // namespace grumbleton
