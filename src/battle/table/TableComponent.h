#pragma once

#include "battle/table/TableState.h"
#include "battle/table/TableTags.h"
#include "foundation/Engine.h"

namespace grumbleton {

class AllHeroLayer;
class AnswerButtons;
class AnswerPrompts;
class AnswerSender;
class BattleChat;
class BattleTexts;
class CardChoices;
class CardZones;
class DropHalos;
class EventPresenter;
class GameLayer;
class HandInput;
class HandMarker;
class HeroLayer;
class JudgeQueue;
class ModePanels;
class SeatTargeting;
class SpecialCardControl;
class TableEffects;
class TableFrame;
class TableHost;
class TableMenu;
class TableOpening;
class TableTips;
class TableTutorial;
struct AnswerState;

/// The ways to the parts of one table, for the table and for each of its components. Include a
/// part's own header to use it.
class TableAccess {
public:
    explicit TableAccess(GameLayer* table) : table_(*table) {}

    /// The table as a node: the parent of all that the components show, and their clock.
    Node& layer() const;
    TableState& state() const;
    /// The answer that the local player is making.
    AnswerState& answer() const;
    TableHost& host() const;

    TableFrame& frame() const;
    TableMenu& menu() const;
    CardZones& zones() const;
    HandMarker& marker() const;
    SeatTargeting& targeting() const;
    DropHalos& halos() const;
    AnswerButtons& buttons() const;
    AnswerPrompts& prompts() const;
    AnswerSender& sender() const;
    HandInput& handInput() const;
    CardChoices& choices() const;
    SpecialCardControl& specialCards() const;
    TableOpening& opening() const;
    ModePanels& modePanels() const;
    BattleTexts& texts() const;
    BattleChat& chat() const;
    EventPresenter& events() const;
    JudgeQueue& judgements() const;
    TableEffects& effects() const;
    TableTips& tips() const;
    TableTutorial& tutorial() const;

    /// Its list holds the living only.
    AllHeroLayer& seatLayer() const;
    /// Every panel, living or dead, in turn order from the local one.
    const ArrayList<HeroLayer*>& panels() const;
    HeroLayer& localPanel() const;
    /// Null for a seat that is not at this table.
    HeroLayer* heroBySeat(int seat) const;
    /// The same for a seat that a message names, which is logged when it is not here.
    HeroLayer* reportedPanel(int seat) const;
    /// Takes every seat's time bar away.
    void removeProgressBars() const;
    bool isLocalSeat(int seat) const { return seat == state().localSeat; }

    /// The skills that a seat has beyond its hero's: a story task's, or the accepted buffs.
    ShortIds getSkS(int seat) const;
    /// Whether this is the scripted first battle, story task "010".
    bool isDemonstration() const;
    /// Whether this is one of the early story tasks, in which hero skills are locked.
    bool areHeroSkillsLocked() const;

private:
    GameLayer& table_;
};

/// A part of the table. All parts are constructed before the table is built, so a constructor
/// must not use the others; they are destroyed with the table.
class TableComponent : public Trackable, protected TableAccess {
public:
    explicit TableComponent(GameLayer& table) : TableAccess(&table) {}
};

/// Where a node's anchor lies on the table.
inline Point invertPosition(const Node* node) {
    return node->getWorldPosition();
}

/// The pop-in of the choice popups and banners.
inline Action interfaceAnim() {
    return sequence(scaleTo(0.1F, 1.05F), scaleTo(0.1F, 1));
}

} // namespace grumbleton
