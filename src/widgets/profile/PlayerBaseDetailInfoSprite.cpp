/*
 * Builds a player's flag out of plate, portrait, nickname and medals, and answers taps on the
 * medals. createPlayerInfoLayer makes the nodes that showNickname and showPortrait later write to,
 * so it has to run before either of them. The two constructors that take player data run it and
 * then showPlayerGettedMedals; the plain one leaves both calls to the owner. A tapped medal's
 * description comes from the view shared in ProfileViews and goes to the owner's callback, or to
 * the flag's parent when none is set.
 */
#include "widgets/profile/PlayerBaseDetailInfoSprite.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/MedalTable.h"
#include "data/Nickname.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "model/RankingRecords.h"

namespace grumbleton {
namespace {

constexpr int kPlateTag = 92;
constexpr int kPortraitTag = 998;
constexpr int kNicknameTag = 1000;
constexpr int kDescriptionZ = 50;
constexpr int kMedalColumns = 3;
constexpr float kMedalScale = 0.7F;
// Given to getSpecifyLengthNickName as its limit, while the label itself may grow 20 wider before
// it shrinks.
constexpr float kNicknameWidth = 168;

/// Offsets from the middle of the flag's top edge.
struct FlagLayout {
    Point frame;
    float portraitRise;
    Point nickname;
    float nicknameSize;
};
// The portrait stands at the frame's offset plus its rise: 158 below the top edge here (-176 +
// 18), and 162 below it in the other layout (-174 + 12).
constexpr FlagLayout kOwnLayout{{-8, -176}, 18, {-8, -68}, 22};
constexpr FlagLayout kOtherLayout{{-7, -174}, 12, {-10, -68}, 18};

} // namespace

PlayerBaseDetailInfoSprite::PlayerBaseDetailInfoSprite(Owner owner, int priority)
    : TouchSprite("ui_background_profile_flag.png", priority, true), owner_(owner) {}

PlayerBaseDetailInfoSprite::PlayerBaseDetailInfoSprite(const GameRoomPlayerInfo& seat, int priority)
    : PlayerBaseDetailInfoSprite(Owner::AnotherPlayer, priority) {
    createPlayerInfoLayer(seat.nickName, seat.portraitID, seat.lordshipLevel, seat.lordshipPoints);
    showPlayerGettedMedals(seat.medals);
}

PlayerBaseDetailInfoSprite::PlayerBaseDetailInfoSprite(
    const RankSinglePlayerInfoFromServer& entry, const RankModeSinglePlayerDetailInfo& details,
    int priority)
    : PlayerBaseDetailInfoSprite(Owner::AnotherPlayer, priority) {
    // A ranking may be older than the player's last change of portrait.
    const bool isLocal = entry.rankPlayerID == playerInfo().getPlayerID();
    createPlayerInfoLayer(entry.rankNickName,
                          isLocal ? playerInfo().getImageIndex() : entry.rankPortraitID,
                          details.lordshipLevel, details.lordshipPoints);
    showPlayerGettedMedals(details.medals);
}

void PlayerBaseDetailInfoSprite::createPlayerInfoLayer(const std::string& nickname, int portraitId,
                                                       int lordshipLevel,
                                                       std::uint32_t lordshipPoints) {
    // Kept as it was passed in, for the medal descriptions; the label gets the result of
    // getSpecifyLengthNickName instead.
    nickname_ = nickname;
    const FlagLayout& layout = owner_ == Owner::LocalPlayer ? kOwnLayout : kOtherLayout;
    const Point top{getWidth() / 2, getHeight()};

    // Added without a position, because the plate's own height is needed to work one out.
    lordshipPlate_ = addSprite(this, "ui_background_profile_lordship.png", {}, {.tag = kPlateTag});
    const Size plate = lordshipPlate_->getContentSize();
    lordshipPlate_->setPosition(top + Point{-10, 44 - plate.height});
    addSprite(lordshipPlate_, gameData().standing().lordshipImageName(lordshipLevel),
              {9 + plate.width / 4, plate.height / 2 + 18});
    addLabel(lordshipPlate_, std::to_string(lordshipPoints), plate.center() + Point{10, 18},
             {.font = kFontAmount, .fitWidth = 66});

    addSprite(this, "ui_mainmenu_portrait_frame.png", top + layout.frame);
    // The picture is left to showPortrait, which the owner can call again later to change it.
    portrait_ = addSprite(this, "", top + layout.frame + Point{0, layout.portraitRise},
                          {.scale = 0.9F, .tag = kPortraitTag});
    showPortrait(portraitId);

    nicknameLabel_ = addChildAt(LabelTTF::create("", "Arial", layout.nicknameSize),
                                top + layout.nickname, 0, kNicknameTag);
    nicknameLabel_->setColor({253, 228, 135});
    nicknameLabel_->shrinkToFit(kNicknameWidth + 20);
    showNickname(getSpecifyLengthNickName(nickname, kNicknameWidth));
}

void PlayerBaseDetailInfoSprite::showNickname(std::string_view text) {
    nicknameLabel_->setString(text);
}

void PlayerBaseDetailInfoSprite::showPortrait(int portraitId) {
    // An id that has no record leaves the present picture in place.
    if (const PortraitInfo* record =
            gameData().portraits().getSinglePortraitInfoObject(portraitId)) {
        portrait_->setPicture(record->getImagePath());
    }
}

void PlayerBaseDetailInfoSprite::showPlayerGettedMedals(const MedalList& medals) {
    if (medals.empty()) {
        addLabel(this, languageText().getWithoutMedalTxt(), getContentCenter() - Point{10, 50},
                 {.font = kFontBody,
                  .scale = 5.0F / 7,
                  .width = 125,
                  .alignment = TextAlignment::Center});
    }
    for (const ServerSingleMedalInfo& medal : medals) {
        const GameMedalInfo* record = gameData().medals().getSingleGameMedalInfo(medal.medalID);
        // Display positions count from 1. A medal at 0 is not put on show, and one without a
        // record has no picture to draw.
        if (record == nullptr || medal.displayPosition == 0) {
            continue;
        }
        // The flag swallows touches itself, so its medals get a priority of their own, one below
        // it.
        auto* picture = TouchSprite::create(record->getMedalImageName(), priority_ - 1, true);
        // The medal is captured by copy, since a tap comes long after the list passed in may be
        // gone.
        picture->setOnClick(
            {this, [this, medal](Node* sender) { responseMedalClickEvent(medal, sender); }});
        // Three to a row, filled from the left: position 5 gives column (5 - 1) % 3 = 1 and row (5
        // - 1) / 3 = 1, the middle of the second row.
        const int column = (medal.displayPosition - 1) % kMedalColumns;
        const int row = (medal.displayPosition - 1) / kMedalColumns;
        // The step from one medal to the next is the picture's size as drawn, so pictures of equal
        // size stand edge to edge.
        const Size pitch = picture->getContentSize() * kMedalScale;
        addNode(this, picture,
                {63 + pitch.width * column, getHeight() / 3 + 30 - pitch.height * row},
                {.scale = kMedalScale, .tag = medal.medalID});
    }
}

void PlayerBaseDetailInfoSprite::responseMedalClickEvent(const ServerSingleMedalInfo& medal,
                                                         Node* picture) {
    const auto& describe = ProfileViews::shared().medalDescription;
    // Until a description view has been registered, a tap does nothing.
    if (!describe) {
        return;
    }
    Node* description = describe(medal, picture->getWorldPosition(), nickname_);
    // This is read in the coordinates of whichever node takes the description. A parent that is
    // moved or scaled needs a callback that corrects the position.
    description->setPosition(winCenter());
    if (onDescription_) {
        onDescription_(description);
    } else {
        // Without a callback the flag must already have a parent by the time a medal is tapped.
        getParent()->addChild(description, kDescriptionZ);
    }
}

} // namespace grumbleton
