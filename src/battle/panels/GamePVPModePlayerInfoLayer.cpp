/*
 * Shows the profile of one player in a networked room at a time, in a popup that pages from seat
 * to seat. The layer hands the rings of roles and player ids to PlayerPager; showPage looks an id
 * up in the room's data, and the card drops its contents and builds them anew from that record.
 * Closing goes from the card's button through an animation to the removal of backdrop and layer.
 */
#include "battle/panels/GamePVPModePlayerInfoLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/touch/CloseButton.h"
#include "widgets/profile/GamePlayerInfoCommonLayer.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -119;
constexpr int kProfilePriority = -120;
constexpr int kPageButtonPriority = -128;
constexpr int kCloseFramePriority = -131;
constexpr Size kCardSize{506, 499};

/// The page of a player's career that suits the room.
int careerPage(GameRoomMode mode) {
    if (mode == GameRoomMode::OneVersusOne) {
        return 2;
    }
    // The conditional binds more loosely than the ||, so both modes give page 1 and the remaining
    // ones page 0.
    return mode == GameRoomMode::FivePlayers || mode == GameRoomMode::SevenPlayers ? 1 : 0;
}

ZoomInOutPlusLabelButtonSprite* createPageButton() {
    return ZoomInOutPlusLabelButtonSprite::create("ui_button_left_normal.png", "", false,
                                                  kPageButtonPriority, true);
}

const GameRoomAllPlayerInfo& room() {
    return *gameData().getGameRoomAllPlayerInfoObjectPtr();
}

} // namespace

// No picture is loaded here, so the size is set by hand; the close button and the profile are
// placed from it.
GamePVPModePlayerInfoSprite::GamePVPModePlayerInfoSprite() {
    setContentSize(kCardSize);
}

void GamePVPModePlayerInfoSprite::updateCurrentDisplayPlayerInfoSprite(
    const GameRoomPlayerInfo& player) {
    removeAllChildren();
    Node* frame = createFramedCloseButton(kCloseFramePriority, {this, [this] { close_(this); }});
    addChildAt(
        frame,
        {getWidth() - frame->getWidth() * 0.8F + 148, getHeight() - frame->getHeight() * 0.7F + 20},
        1);

    const GamePlayerInfoCommonLayer::Options options{
        .startPage = careerPage(room().getGameCurrentRoomMode()),
        .priority = kProfilePriority,
        .keepWindowSize = false};
    addChildAt(GamePlayerInfoCommonLayer::create(player, player.asynchronous3V3Record, options),
               {-getWidth() / 2, -105});
}

GamePVPModePlayerInfoLayer::GamePVPModePlayerInfoLayer(RoleRing roles, IdRing playerIds)
    : PlayerPager(kPriority, std::move(roles), std::move(playerIds)) {}

bool GamePVPModePlayerInfoLayer::onInitDialog() {
    card_ = GamePVPModePlayerInfoSprite::create();
    card_->registerCloseButtonClickedDelegate({this, &GamePVPModePlayerInfoLayer::close});
    addCard(card_);

    auto* left = createPageButton();
    auto* right = createPageButton();
    right->setScaleX(-1);
    // With a button 94 wide, reach is (506 + 94) / 2 = 300: the left button goes 405 to the left
    // of the card's position, the right one 415 to its right.
    const float reach = (kCardSize.width + left->getWidth()) / 2;
    addPageButtons(left, card_->getPositionX() - reach - 105, right,
                   card_->getPositionX() + reach + 115);
    return true;
}

void GamePVPModePlayerInfoLayer::showPage(GameRole /*role*/, std::uint16_t playerId) {
    card_->updateCurrentDisplayPlayerInfoSprite(
        room().getSingleGameRoomPlayerInfoByPlayerID(playerId));
}

Rect GamePVPModePlayerInfoLayer::cardArea() const {
    // Both sprites are made just to be measured. In a layer 1136 wide, a frame of 500 and a flag
    // of 100 give x = 268 and a width of 540.
    const Size frame = Sprite::create("ui_frame_style_01a.png")->getContentSize();
    const float flag = Sprite::create("ui_background_profile_flag.png")->getWidth();
    return {(getWidth() - frame.width - flag) / 2, kCardBottom, frame.width + flag - 60,
            frame.height};
}

void GamePVPModePlayerInfoLayer::playAnimiateWhenCloseCurrentLayer() {
    // The first call sets leaving_, so further taps during the animation cannot start a second
    // removal.
    if (!std::exchange(leaving_, true)) {
        runAction(sequence(
            CommonDisplayrLayer::getSpecifiedLayerDisappearAnimation(), delay(0.05F),
            call(this, &GamePVPModePlayerInfoLayer::removeThisLayerWhenClickCloseButtonCallBack)));
    }
}

void GamePVPModePlayerInfoLayer::removeThisLayerWhenClickCloseButtonCallBack() {
    // The parent has to be asked before removeFromParent cuts the link. Under a parent of another
    // type the backdrop step is skipped.
    if (auto* parent = dynamic_cast<CommonDisplayrLayer*>(getParent())) {
        parent->deleteBlackBackImageOnCommonLayer();
    }
    removeFromParent();
}

} // namespace grumbleton
