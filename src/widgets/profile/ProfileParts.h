#pragma once

#include <functional>
#include <string>

#include "base/ArrayList.h"
#include "foundation/Engine.h"
#include "model/Asynchronous3V3Records.h"
#include "model/ProgressionRecords.h"

// What the player's own profile panel and another player's page share.

namespace grumbleton {

class PageScrollView;
class TouchSprite;

using MedalList = ArrayList<ServerSingleMedalInfo>;

/// The six slots in which the player shows medals.
class MedalDisplay : public Layer {
public:
    /// A medal dropped on a slot, until the server has answered: its id, the slot, and the medal
    /// that the slot showed before (0 for none).
    struct Placement {
        std::uint8_t medal = 0;
        std::uint8_t slot = 0;
        std::uint8_t replaced = 0;
    };

    /// Called with the medal that was dropped on a slot.
    virtual void registerMedalClickEndDelegate(NodeCallback callback) = 0;
    virtual void playerSuccessedSetMedal() = 0;
    virtual void playerFailedSetMadal() = 0;
    virtual void updateScreenDisplayOnPlayerMedalLayer(const MedalList& medals) = 0;
    virtual Placement pendingPlacement() const = 0;
};

/// The pages of all medals that a player has won.
class MedalPages : public Layer {
public:
    virtual void showPlayerAlreadyGotMedal(const MedalList& medals) = 0;
};

/// The views that later folders lend to the profile pages. While one is missing, the pages do
/// without it, and without the control that would open it.
struct ProfileViews {
    static ProfileViews& shared();

    std::function<MedalDisplay*(const std::string& nickname, const MedalList&)> medalDisplay;
    std::function<MedalPages*(const std::string& nickname, NodeCallback onClick, int priority)>
        medalPages;
    /// A popup that removes itself when it is touched.
    std::function<Node*(const ServerSingleMedalInfo&, Point origin, const std::string& nickname)>
        medalDescription;
    std::function<TouchSprite*(const Game3V3ModeSingleHeroInfo&, int priority)> teamHeroCard;
};

inline constexpr const char* kProfilePagePicture = "ui_frame_label_backgound.png";

/// The emblem of a rank: one of its own for the first three, and one for all others.
std::string getPlayerRankIconName(int rank);

/// Lays out the furniture of a profile in a space of the given size.
class ProfileLayout {
public:
    ProfileLayout(Node* parent, Size space) : parent_(parent), space_(space) {}

    /// Returns the frame's back, which is what counts as inside.
    Sprite* addFrame() const;
    void addFlag(Node* flag) const;
    void addHeroSummary(int heroCount, float averageLevel) const;

    /// Not yet added. The content holds its pages side by side.
    PageScrollView* createPager(Node* content, int priority) const;
    /// Adds the two arrows, under tags 301 and 302, and hands them to the pager.
    void addArrows(PageScrollView* pager, int priority) const;
    void removeArrows() const;

private:
    Node* parent_;
    Size space_;
};

} // namespace grumbleton
