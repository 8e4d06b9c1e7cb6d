#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "foundation/touch/TabBar.h"
#include "model/Asynchronous3V3Records.h"
#include "widgets/PurchaseDialog.h"

namespace grumbleton {

class VerticalScrollView;

/// One past 3v3 fight: the other player, their team, the credit won or lost, how long ago, and for
/// a defence, revenge while it is open.
class Asynchronous3V3FightSingleRecordSprite : public Sprite {
public:
    static constexpr int kRevengeButtonTag = 100;

    CREATABLE(Asynchronous3V3FightSingleRecordSprite);
    explicit Asynchronous3V3FightSingleRecordSprite(const Game3V3ModeSinglFightRecordInfo& record);

    void registerBtnClickedEndEventDelegate(NodeCallback press, NodeCallback release) {
        onPress_ = std::move(press);
        onRelease_ = std::move(release);
    }
    /// Called with the row.
    void registerBtnClickRevengeEventDelegate(NodeCallback revenge) {
        onRevenge_ = std::move(revenge);
    }

    std::uint16_t getPlayerId() const { return playerID_; }
    void setPlayerId(std::uint16_t playerID) { playerID_ = playerID; }
    /// The hero of the icon that was pressed last.
    const Game3V3ModeSingleHeroInfo& getCurrentSelectedHeroInfo() const { return selected_; }
    /// Replaces the revenge button by a word that says revenge was refused.
    void updateCurrentRecordState();

    /// "2 d 5 h ago", by the largest unit: days and hours, hours and minutes, or minutes and
    /// seconds.
    static std::string ageText(std::uint32_t seconds);

private:
    void addHeroes(ArrayList<Game3V3ModeSingleHeroInfo> heroes);
    void createDiffRevengeType(const Game3V3ModeSinglFightRecordInfo& record);
    void responseClickTipEvent(Node* icon);

    std::uint16_t playerID_ = 0;
    ArrayList<Game3V3ModeSingleHeroInfo> heroes_;
    Game3V3ModeSingleHeroInfo selected_;
    NodeCallback onPress_;
    NodeCallback onRelease_;
    NodeCallback onRevenge_;
};

/// The player's 3v3 fights in two tabs, defences first, each a list that scrolls. A row's revenge
/// button calls the creator with the row; the creator also closes the dialog.
class Asynchronous3V3FightRecordLayer : public PurchaseDialog {
public:
    static constexpr int kPriority = -15;
    static constexpr int kHeroTipTag = 1234;
    enum Tab { kDefences = 0, kAttacks = 1 };

    static Asynchronous3V3FightRecordLayer* create(
        ArrayList<Game3V3ModeSinglFightRecordInfo> defences,
        ArrayList<Game3V3ModeSinglFightRecordInfo> attacks, NodeCallback revenge);
    explicit Asynchronous3V3FightRecordLayer(int priority) : PurchaseDialog(priority) {}

    /// For the close button and for a touch outside the panel.
    void registerBtnClickedEndEventDelegate(NodeCallback close) { onClose_ = std::move(close); }
    void showTab(int tab);
    int getShownTab() const { return tabs_.getSelectedTag(); }

private:
    VerticalScrollView* makeList(const ArrayList<Game3V3ModeSinglFightRecordInfo>& records);
    void showFight3V3RecordHeroTip(Node* row);
    void removeFight3V3RecordHeroTip(Node* row);

    ArrayList<Game3V3ModeSinglFightRecordInfo> lists_[2];
    Ref<VerticalScrollView> views_[2];
    TabBar tabs_;
    NodeCallback onRevenge_;
    NodeCallback onClose_;
};

} // namespace grumbleton
