#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"
#include "model/Asynchronous3V3Records.h"
#include "model/StatisticsRecords.h"

namespace grumbleton {

/// One framed career page: a title, and one mode's ranks and games won. It is filled by one call.
class PlayerGameInfoCommonSprite : public NineSliceSprite {
public:
    CREATABLE(PlayerGameInfoCommonSprite);

    /// The factors scale the page's usual size. The priority is that of the hero cards.
    PlayerGameInfoCommonSprite(std::string_view title, float widthFactor, float heightFactor,
                               int priority);

    void createPVPMultiModeGamePlayerInfoSprite(const PVPMultiModeGamePlayerInfo& record);
    void createAsynchronous3V3ModeGamePlayerInfo(const Asynchronous3V3ModeGamePlayerInfo& record);
    void createPVP1V1ModeGamePlayerInfoSprite(PVP1V1ModeGamePlayerInfo record);

    /// Where a hero card's tip is shown: the dialog that holds the pages.
    void setTipParent(Node* parent) { tipParent_ = parent; }

private:
    /// So many out of so many.
    struct Share {
        std::uint32_t count = 0;
        std::uint32_t total = 0;
    };
    struct Standing {
        std::uint32_t rank;
        std::uint32_t score;
    };
    /// The left half tells of the whole career, and is mirrored; the right of the season.
    enum class Half { Left, Right };

    float middleOf(Half half) const;
    void createPlayerRankScoreAndRank(Standing best, Standing current, bool pvp);
    void addRoleRecords(const ArrayList<GameWinRataInfo>& records, Half half);
    void addTable(const std::vector<Share>& rows, Half half, bool pvp);
    void createMultiModeGameInfoSingnalProgressBar(Share share, Point position, bool blue,
                                                   Half half);
    void create1v1FreeGameInfoProgressBarSprite(Share share, Point position, bool blue);
    void addTeamHero(const Game3V3ModeSingleHeroInfo& hero);
    void showFight3V3RecordHeroTip(const Game3V3ModeSingleHeroInfo& hero);
    void removeFight3V3RecordHeroTip();

    static Sprite* addTube(Node* parent, std::string_view picture, Share share, Point position,
                           bool blue);
    /// "count/total", starting at `edge` in the right half and ending there in the left.
    static void addShareText(Node* parent, Share share, Point edge, float scale, Half half);

    float widthFactor_;
    int priority_;
    WeakRef<Node> tipParent_;
    WeakRef<Node> tip_;
};

/// The three career pages side by side: 3v3, multiplayer and 1v1.
class PlayerScoreShowLayer : public Layer {
public:
    CREATABLE(PlayerScoreShowLayer);

    PlayerScoreShowLayer(const Asynchronous3V3ModeGamePlayerInfo& teams,
                         const PVPMultiModeGamePlayerInfo& multiplayer,
                         const PVP1V1ModeGamePlayerInfo& duels, float widthFactor, int priority);

    Size getViewSize() const;
    void setTipParent(Node* parent) { teamPage_->setTipParent(parent); }

private:
    WeakRef<PlayerGameInfoCommonSprite> teamPage_;
};

} // namespace grumbleton
