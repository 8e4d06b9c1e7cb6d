#pragma once

#include <cstdint>
#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "modes/academy/AcademyState.h"

namespace grumbleton {

class AcademyFlow;
class ExLabelBMFont;

/// What the academy's screen raises; the flow tests the prices, sends and applies the replies.
struct AcademyActions {
    Callback<> leave;
    Callback<std::uint8_t> upgrade;
    Callback<std::uint8_t> unlock;
    /// Slot, hero, hours, currency.
    std::function<void(std::uint8_t, std::uint16_t, std::uint8_t, GameRewardType)> start;
    Callback<std::uint8_t> finishNow;
    /// Slot, and Gold for the normal experience or the extra entry's currency.
    std::function<void(std::uint8_t, GameRewardType)> collect;
    /// Slot, item minutes.
    std::function<void(std::uint8_t, std::uint16_t)> speedUp;
    /// The hero's page; a hero's face is not touchable without one.
    std::function<void(std::uint16_t)> showHero;
};

/// How a room stands. As a tip under the rooms: Free the row's hint, Locked how the current room
/// opens.
enum class GameAcademyHeroSlotStatusEnumInfo : std::uint8_t {
    Practising = 1,
    Complete = 2,
    Free = 3,
    Locked = 4,
};

/// One practice room: locked, free, practising with its countdown, or done.
class GameAcademyHeroSlotSprite : public Node {
public:
    CREATABLE(GameAcademyHeroSlotSprite);
    /// Borrows the actions and the items, which outlive it.
    GameAcademyHeroSlotSprite(AcademyState::Slot slot,
                              const ArrayList<AccelerationPropsBaseInfo>& speedUpItems,
                              int priority, const AcademyActions& actions,
                              Callback<std::uint8_t> choose, Callback<std::uint8_t> open,
                              Callback<std::uint8_t> touchLocked = {});

    bool init() override;

    const AcademyState::Slot& getCurrentGameAcademySingleHeroSlotInfo() const { return slot_; }
    /// Redraws the room for the record; the same state only moves the countdown on.
    void setCurrentGameAcademySingleHeroSlotInfo(const AcademyState::Slot& slot);

private:
    void build();
    void addButton(std::string_view picture, const std::string& text, Point at, Callback<> click,
                   std::string_view icon = "");
    void updateCountdown();
    void addSpeedUpItems();
    /// Opens the hero's page, when there is one to open.
    NodeCallback heroPage();

    AcademyState::Slot slot_;
    const ArrayList<AccelerationPropsBaseInfo>& items_;
    ArrayList<AccelerationPropsBaseInfo> itemsShown_;
    int priority_;
    const AcademyActions& actions_;
    Callback<std::uint8_t> choose_;
    Callback<std::uint8_t> open_;
    Callback<std::uint8_t> touchLocked_;
    WeakRef<Node> content_;
    WeakRef<ExLabelBMFont> countdown_;
};

/// The academy: its rooms in a row over the hall, each with what it offers. Every action that
/// costs money or needs the server goes to the flow through `AcademyActions`.
class GameAcademyHeroPracticeLayer : public DialogLayer {
public:
    static constexpr int kPriority = -8;
    static constexpr int kPracticeDialogTag = 65538;
    static constexpr int kCompletionDialogTag = 65539;
    static constexpr int kConfirmTag = 65546;
    /// A tip that keeps the rooms from being used until it is replaced, and one that does not.
    static constexpr int kBlockingTipTag = 2323;
    static constexpr int kTipTag = 4131;

    CREATABLE(GameAcademyHeroPracticeLayer);
    GameAcademyHeroPracticeLayer(const AcademyState& state, AcademyActions actions);

    /// Redraws every room and closes a dialog whose room has moved on.
    void refresh();
    GameAcademyHeroSlotSprite* getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(
        std::uint8_t slotID) const;

    /// Replaces the tip under the rooms, which pops in.
    void showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(
        GameAcademyHeroSlotStatusEnumInfo tip);

protected:
    bool onInitDialog() override;

private:
    void onChooseHero(std::uint8_t slotID);
    void onOpenSlot(std::uint8_t slotID);
    void closeDialog(int tag);
    void onTouchLockedSlot(std::uint8_t slotID);
    /// False while a blocking tip stands: the touch is ignored.
    bool takesSlotTouches() const { return !touchBlock_; }

    const AcademyState& state_;
    AcademyActions actions_;
    std::vector<GameAcademyHeroSlotSprite*> slots_;
    /// The room that the open dialog is about.
    std::uint8_t dialogSlot_ = 0;
    /// The room last touched; the first one at the start.
    std::uint8_t currentSlot_ = 0;
    WeakRef<Node> statusTip_;
    bool touchBlock_ = false;
};

/// The popup in which a hero, a length and a course are chosen for a free room, with its price.
class GameAcademyHeroPracticeDetailInfoLayer : public DialogLayer {
public:
    CREATABLE(GameAcademyHeroPracticeDetailInfoLayer);
    GameAcademyHeroPracticeDetailInfoLayer(std::uint8_t slotLevel, NodeCallback start,
                                           NodeCallback close);

    std::uint16_t getSelectedHero() const { return hero_; }
    std::uint8_t getSelectedHour() const { return hours_; }
    GameRewardType getRewardInfoType() const { return currency_; }

protected:
    bool onInitDialog() override;

private:
    void createCurrentPracticeInfolayer();

    std::uint8_t slotLevel_;
    NodeCallback start_;
    NodeCallback close_;
    std::uint16_t hero_ = 0;
    std::uint8_t hours_ = 1;
    GameRewardType currency_ = GameRewardType::Gold;
    WeakRef<Node> paper_;
};

/// The popup that collects a finished practice: the normal experience for free, or the extra
/// experience for its price.
class GameAcademyHeroPracticeCompleteGotExpInfoLayer : public DialogLayer {
public:
    CREATABLE(GameAcademyHeroPracticeCompleteGotExpInfoLayer);
    GameAcademyHeroPracticeCompleteGotExpInfoLayer(AcademyState::Slot slot, NodeCallback collect,
                                                   NodeCallback close);

    GameRewardType getRewardInfoType() const { return currency_; }

protected:
    bool onInitDialog() override;

private:
    void build();

    AcademyState::Slot slot_;
    NodeCallback collect_;
    NodeCallback close_;
    GameRewardType currency_ = GameRewardType::Gold;
    WeakRef<Node> paper_;
};

/// Asks before a room is opened or upgraded, or a practice is finished at once.
class GameAcademyConfirmLayerLayer : public DialogLayer {
public:
    CREATABLE(GameAcademyConfirmLayerLayer);
    GameAcademyConfirmLayerLayer(std::string title, std::string explanation, std::string timeText,
                                 SingleRewardInfo price, std::uint8_t openedHours, NodeCallback buy,
                                 NodeCallback close);

protected:
    bool onInitDialog() override;

private:
    std::string title_;
    std::string explanation_;
    std::string timeText_;
    SingleRewardInfo price_;
    std::uint8_t openedHours_;
    NodeCallback buy_;
    NodeCallback close_;
};

/// "   hh:mm:ss" of a number of seconds.
std::string academyCountdown(std::uint32_t seconds);

} // namespace grumbleton
