#pragma once

#include <array>
#include <string>

#include "widgets/profile/ProfileParts.h"

// The medal tab of a profile: the grid of the six medals on show, and the collection in pages of
// six from which the player drags a medal onto the grid.

namespace grumbleton {

class ClickMedalButtonSprite;
class MedalTouchSprite;
class PlayerMedalTabShowLayer;

/// The display grid of the player's own profile.
class PlayerMedalInfoContentLayer : public MedalDisplay {
public:
    static constexpr int kSlots = 6;

    CREATABLE(PlayerMedalInfoContentLayer);
    PlayerMedalInfoContentLayer(std::string ownerName, MedalList medals)
        : ownerName_(std::move(ownerName)), medals_(std::move(medals)) {}
    ~PlayerMedalInfoContentLayer() override;
    bool init() override;

    /// The grid made last, while it lives.
    static PlayerMedalInfoContentLayer* sharedPlayerMedalInfoContentLayer();

    void registerMedalClickEndDelegate(NodeCallback callback) override {
        onDrop_ = std::move(callback);
    }
    void playerSuccessedSetMedal() override;
    void playerFailedSetMadal() override;
    void updateScreenDisplayOnPlayerMedalLayer(const MedalList& medals) override;
    Placement pendingPlacement() const override {
        return {pendingMedal_, pendingSlot_, replacedMedal_};
    }

    const std::string& getCurrentPlayerNickName() const { return ownerName_; }
    const std::array<ClickMedalButtonSprite*, kSlots>& getSmallMedalList() const { return slots_; }
    /// The medals on show, with their slots.
    const MedalList& getSettedMedal() const { return shown_; }
    /// Takes a medal that was dropped on a slot and asks the owner to place it.
    void dropMedal(MedalTouchSprite* medal, int slot);
    void setPlayerMedalTabShowlayerObject(PlayerMedalTabShowLayer* page) { page_ = page; }

private:
    void addShownMedal(const ServerSingleMedalInfo& medal, int z);
    void removeSettedMedal(int slot);
    ServerSingleMedalInfo searchFromMedalListAndFindCurrentMedal(std::uint8_t id) const;
    void onMedalClicked(Node* medal);

    std::string ownerName_;
    MedalList medals_;
    MedalList shown_;
    std::array<ClickMedalButtonSprite*, kSlots> slots_{};
    std::uint8_t pendingMedal_ = 0;
    std::uint8_t pendingSlot_ = 0;
    std::uint8_t replacedMedal_ = 0;
    WeakRef<MedalTouchSprite> dropped_;
    WeakRef<PlayerMedalTabShowLayer> page_;
    NodeCallback onDrop_;
};

/// One page of six medals. On the player's own profile its medals can be dragged to the grid.
class PlayerMedalTabShowLayer : public Layer {
public:
    static constexpr int kHighlightTag = 1;
    static constexpr int kNewBadgeTag = 2;
    static constexpr int kShownTextTag = 5;

    CREATABLE(PlayerMedalTabShowLayer);
    PlayerMedalTabShowLayer(MedalList medals, int page, NodeCallback onFirstTouch, int priority)
        : medals_(std::move(medals)),
          page_(page),
          onFirstTouch_(std::move(onFirstTouch)),
          priority_(priority) {}

    void setOwnerName(std::string name) { ownerName_ = std::move(name); }
    void updateMedalLayerContent(const MedalList& medals, int page);
    void updateAnyonePlayerMedallayer(const MedalList& medals, int page);
    /// Its look as a medal that is not on show, or is.
    void markMedalShown(std::uint8_t id, bool shown);

private:
    void fill(const MedalList& medals, int page);
    void onDragBegan(Node* medal);
    void onDragStep(Node* medal);
    void onDrop(Node* medal);
    void onMedalClicked(Node* medal);
    Node* panel() const;

    MedalList medals_;
    int page_;
    NodeCallback onFirstTouch_;
    int priority_;
    std::string ownerName_;
    bool isEditable_ = true;
    WeakRef<Sprite> dragCopy_;
    float dragStartX_ = 0;
    float dragScale_ = 0;
};

/// The collection: page tabs down its side and one page at a time.
class PlayerMedalLayer : public MedalPages {
public:
    static constexpr int kPageTag = 50;

    CREATABLE(PlayerMedalLayer);
    PlayerMedalLayer(NodeCallback onFirstTouch, int priority)
        : onFirstTouch_(std::move(onFirstTouch)), priority_(priority) {}

    void setPlayerNickName(std::string name) { ownerName_ = std::move(name); }
    void showPlayerAlreadyGotMedal(const MedalList& medals) override;
    void showMedalLayerPage(int page);
    int getPageCount() const { return pageCount_; }
    PlayerMedalTabShowLayer* getPage() const {
        return getChildByTag<PlayerMedalTabShowLayer>(kPageTag);
    }

private:
    MedalList medals_;
    NodeCallback onFirstTouch_;
    int priority_;
    std::string ownerName_;
    int pageCount_ = 0;
    int currentPage_ = 0;
    bool isFirstPage_ = true;
};

/// Lends these screens to the profile pages.
void offerMedalViews();

} // namespace grumbleton
