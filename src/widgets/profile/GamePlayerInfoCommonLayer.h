#pragma once

#include "base/Property.h"
#include "foundation/touch/TabBar.h"
#include "widgets/profile/ProfileParts.h"

namespace grumbleton {

class PlayerBaseDetailInfoSprite;
class PlayerScoreShowLayer;
struct GameRoomPlayerInfo;
struct RankModeSinglePlayerDetailInfo;
struct RankSinglePlayerInfoFromServer;

/// The read-only profile page of any player, for the owner to put into a dialog.
class GamePlayerInfoCommonLayer : public Layer {
public:
    struct Options {
        int startPage = 0; ///< Of the career: 0 is 3v3, 1 multiplayer, 2 1v1.
        float cardScale = 1;
        float panelWidthFactor = 0.95F;
        int priority = -9;
        /// When off, the page is laid out for 1024 x 768 and the owner centres it.
        bool keepWindowSize = true;
    };

    CREATABLE(GamePlayerInfoCommonLayer);

    GamePlayerInfoCommonLayer(const GameRoomPlayerInfo& seat,
                              const Asynchronous3V3ModeGamePlayerInfo& teamRecord, Options options);
    /// The kind of the ranking decides what is shown first.
    GamePlayerInfoCommonLayer(const RankSinglePlayerInfoFromServer& entry,
                              const RankModeSinglePlayerDetailInfo& details, Options options);

    /// Where hero tips and medal descriptions go, and how the owner scales the latter.
    void setPopupParent(Node* parent, float descriptionScale = 1);
    /// Medal descriptions go on `parent`, at the window's centre wherever the parent stands.
    void centreDescriptionsOn(Node* parent);

    /// Gives the career arrows from its next showing on; without them it is turned by dragging.
    PROPERTY(bool, m_IsShowBattleInfoPageTurnBtn)

private:
    ProfileLayout layout();
    void addFurniture(PlayerBaseDetailInfoSprite* flag, int heroCount, float averageLevel);
    void createPlayerBattlePlayerInfo(const Asynchronous3V3ModeGamePlayerInfo& teams,
                                      const PVP1V1ModeGamePlayerInfo& duels,
                                      const PVPMultiModeGamePlayerInfo& multiplayer);
    void addTabs(const std::string& nickname, const MedalList& medals, Point medalPosition,
                 bool medalsFirst);
    void showPlayerInfoClickBtnFuncCall(int tab);

    Options options_;
    TabBar tabs_;
    WeakRef<PlayerBaseDetailInfoSprite> flag_;
    WeakRef<PlayerScoreShowLayer> careerPages_;
    Ref<PageScrollView> pager_;
    Ref<MedalPages> medalPages_;
};

} // namespace grumbleton
