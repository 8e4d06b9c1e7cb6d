#pragma once

#include <string>

#include "foundation/touch/TouchSprite.h"
#include "widgets/profile/ProfileParts.h"

namespace grumbleton {

struct GameRoomPlayerInfo;
struct RankModeSinglePlayerDetailInfo;
struct RankSinglePlayerInfoFromServer;

/// A player's flag: lordship, nickname, portrait and the medals on show. It swallows touches.
class PlayerBaseDetailInfoSprite : public TouchSprite {
public:
    /// The player's own flag is laid out a little differently from other people's.
    enum class Owner { LocalPlayer, AnotherPlayer };

    CREATABLE(PlayerBaseDetailInfoSprite);

    /// An empty flag, to be filled by the operations below.
    PlayerBaseDetailInfoSprite(Owner owner, int priority);
    PlayerBaseDetailInfoSprite(const GameRoomPlayerInfo& seat, int priority);
    PlayerBaseDetailInfoSprite(const RankSinglePlayerInfoFromServer& entry,
                               const RankModeSinglePlayerDetailInfo& details, int priority);

    void createPlayerInfoLayer(const std::string& nickname, int portraitId, int lordshipLevel,
                               std::uint32_t lordshipPoints);
    void showPlayerGettedMedals(const MedalList& medals);
    void showNickname(std::string_view text);
    void showPortrait(int portraitId);
    Sprite* getLordshipPlate() const { return lordshipPlate_; }

    /// Receives the description of a medal that was tapped, to add it above the page.
    void setOnMedalDescription(NodeCallback callback) { onDescription_ = std::move(callback); }

private:
    void responseMedalClickEvent(const ServerSingleMedalInfo& medal, Node* picture);

    Owner owner_;
    std::string nickname_;
    WeakRef<Sprite> lordshipPlate_;
    WeakRef<Sprite> portrait_;
    WeakRef<Label> nicknameLabel_;
    NodeCallback onDescription_;
};

} // namespace grumbleton
