#pragma once

#include <memory>
#include <optional>

#include "battle/table/TableComponent.h"

namespace grumbleton {

class GuideBubble;
class GuideMarks;
class RPGInitData;
class RPGTaskGuildDialogData;

/// What can close a tutorial bubble; the numbers are those of the story scripts.
enum class GuideEvent {
    CardPlayed = 1,
    CardChosen = 2,
    Confirmed = 3,
    Cancelled = 4,
    TurnEnded = 5,
    SeatClicked = 6, ///< With the seat.
    HealthTipClosed = 7,
    RageTipClosed = 8, ///< With the seat.
    CardTakenBack = 9, ///< With the kind.
    SkillUsed = 10,    ///< With the skill.
    SpecialCardUsed = 11,
    TurnFinished = 12,    ///< With the seat.
    WeaponTipClosed = 13, ///< With the seat.
    ArmourTipClosed = 14, ///< With the seat.
    KindPlayed = 15,      ///< With the kind.
};

/// Guides the player through a story battle. The other components call its hooks, all of which do
/// nothing in a battle that is not guided, and read `TableState::guide`.
class TableTutorial : public TableComponent {
public:
    explicit TableTutorial(GameLayer& table);
    ~TableTutorial() override;

    // For the story scene

    void setTaskId(GameType type, int task);
    void setOpreationId(int operation);
    /// Keeps every touch from the table, or lets them through again.
    void naviLocker(bool locked);
    void naviOperation(int operation);
    void naviDialogue(const RPGInitData* task, int seat, int dialogId);
    void naviDialogue(const RPGTaskGuildDialogData& dialog, int seat);
    void closeNaviLog();

    // Hooks

    /// Closes the bubble if it is waiting for this; true when it did.
    bool notify(GuideEvent event, std::optional<int> parameter = {});
    bool hasFinger() const { return layer().getChildByTag(table_tag::kGuideFinger) != nullptr; }
    void playTouchNaviAnim(Point point);
    /// True while the finger drags a card's outline to the table.
    bool isGuidingDrag() const;
    /// Removes the finger, and with it the operation that it pointed out.
    void delNaviAnim();
    void naviGuideArrow(Point point, float scale, float rotation, bool flipped);
    /// Removes the arrows, long-press marks and flashing frames.
    void removeGuideMarks();
    /// Guides the Beer that a special card has just provided.
    void RpgGuide203();
    /// Guides the second of two Dodges.
    void tutorialToDelayAFlash();

private:
    void naviPlayCard(CARDDETAILTYPE kind, bool drag, bool raised);
    void offerControl(int operation);
    void pointAtSeat(int seat);
    void pointAt(const Node* target, Point offset = {});
    void jiaocheng();
    /// Lets the script go on, and closes the bubble.
    void finishDialogue();

    std::unique_ptr<GuideMarks> marks_;
    std::unique_ptr<GuideBubble> bubble_;
    int dialogId_ = 0;
    /// The action that closes the bubble, unless a touch does, and the seat or kind it needs.
    std::optional<GuideEvent> closingEvent_;
    int closingParameter_ = 0;
};

} // namespace grumbleton
