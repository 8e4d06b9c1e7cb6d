/*
 * Puts a battle table together and gives its components a way to each other. The constructor makes
 * them all at once in `Parts` and fills in the shared state; `init` then checks the number of
 * players and has the components build what they show, in a fixed order. The `TableAccess` methods
 * defined here lead from the table to the state, the components, the host and the seat panels.
 */
#include "battle/table/GameLayer.h"

#include "base/Log.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/SeatPlaces.h"
#include "battle/table/TableFrame.h"
#include "battle/table/TableHost.h"
#include "battle/table/TableMenu.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/input/AnswerSender.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/input/DropHalos.h"
#include "battle/table/input/HandInput.h"
#include "battle/table/input/HandMarker.h"
#include "battle/table/input/SeatTargeting.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/opening/ModePanels.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/EventPresenter.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableEffects.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleChat.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/RPGInitData.h"
#include "data/SceneryTable.h"

namespace grumbleton {
namespace {

constexpr int kFewestSeats = 2;

const GameBackgroundInfo kPlainBackground{
    .image = "game_background_00_table.png",
    .sourceBlendFactor = static_cast<int>(BlendFactor::One),
    .destinationBlendFactor = static_cast<int>(BlendFactor::One),
    .opacity = 70};

} // namespace

// The members are made from top to bottom, so `table` comes first for the others to be built from.
// While they are being made, `GameLayer::parts_` isn't set yet, so a component's constructor may
// store the table but must not call an accessor such as `state()`.
struct GameLayer::Parts {
    GameLayer& table;
    TableState state{};
    AnswerState answer{};
    TableFrame frame{table};
    TableMenu menu{table};
    CardZones zones{table};
    HandMarker marker{table};
    SeatTargeting targeting{table};
    DropHalos halos{table};
    AnswerButtons buttons{table};
    AnswerPrompts prompts{table};
    AnswerSender sender{table};
    HandInput handInput{table};
    CardChoices choices{table};
    SpecialCardControl specialCards{table};
    TableOpening opening{table};
    ModePanels modePanels{table};
    BattleTexts texts{table};
    BattleChat chat{table};
    EventPresenter events{table};
    JudgeQueue judgements{table};
    TableEffects effects{table};
    TableTips tips{table};
    TableTutorial tutorial{table};

    explicit Parts(GameLayer& owner) : table(owner) {}
};

GameLayer::GameLayer(TableHost* host, int answerTime, ModeType mode, Players players,
                     GameType gameType, const GameBackgroundInfo* background)
    : TableAccess(this),
      host_(*host),
      players_(std::move(players)),
      parts_(std::make_unique<Parts>(*this)) {
    // Roles are dealt only in PVP and practice games, and not in the free one-versus-one mode. A
    // PVP game in that mode gets `noRoles` true, in another mode false; any other game type gets
    // true whatever the mode.
    const bool dealsRoles = gameType == GameType::PVP || gameType == GameType::PracticeDojo;
    TableState& shared = state();
    shared.answerTime = answerTime;
    shared.mode = mode;
    shared.gameType = gameType;
    shared.background = background != nullptr ? background : &kPlainBackground;
    shared.noRoles = !dealsRoles || mode == ModeType::OneVersusOneFree;
}

// Defined here because `parts_` can only be destroyed where `Parts` is a complete type.
GameLayer::~GameLayer() = default;

bool GameLayer::init() {
    if (players_.count() < kFewestSeats || players_.count() > kMostSeats) {
        logError("A table cannot seat {} players", players_.count());
        return false;
    }
    frame().createBackground();
    // Makes the seat panels, so a step that uses `panels()` or `localPanel()` has to come after
    // it.
    frame().createAllHeroLayer(players_);
    frame().createHeroMask();
    halos().createPlayArea();
    zones().creatDiscardPile();
    zones().creatDeck();
    buttons().creatConfirmAndCancel();
    if (!state().isPvp()) {
        specialCards().createButton();
    }
    frame().createCorner();
    chat().createHistoryPanel();
    menu().createQuickMenu();
    return true;
}

void GameLayer::setExCards(CardIds ids) {
    specialCards().setExCards(std::move(ids));
}

void GameLayer::setAllButtonOnQuickMenuLayerWetherEnable(bool enabled) {
    menu().setAllButtonOnQuickMenuLayerWetherEnable(enabled);
}

void GameLayer::hideAnswerBar() {
    texts().tipMsg("");
    removeProgressBars();
    events().hideKnockedOutNotice();
}

// Reads the named member of `Parts`. The method is const yet gives a changeable reference, so a
// const table doesn't protect its parts. A new component needs a member in `Parts`, a line below
// and a declaration in `TableAccess`.
#define TABLE_PART(Type, name)        \
    Type& TableAccess::name() const { \
        return table_.parts_->name;   \
    }

TABLE_PART(TableState, state)
TABLE_PART(AnswerState, answer)
TABLE_PART(TableFrame, frame)
TABLE_PART(TableMenu, menu)
TABLE_PART(CardZones, zones)
TABLE_PART(HandMarker, marker)
TABLE_PART(SeatTargeting, targeting)
TABLE_PART(DropHalos, halos)
TABLE_PART(AnswerButtons, buttons)
TABLE_PART(AnswerPrompts, prompts)
TABLE_PART(AnswerSender, sender)
TABLE_PART(HandInput, handInput)
TABLE_PART(CardChoices, choices)
TABLE_PART(SpecialCardControl, specialCards)
TABLE_PART(TableOpening, opening)
TABLE_PART(ModePanels, modePanels)
TABLE_PART(BattleTexts, texts)
TABLE_PART(BattleChat, chat)
TABLE_PART(EventPresenter, events)
TABLE_PART(JudgeQueue, judgements)
TABLE_PART(TableEffects, effects)
TABLE_PART(TableTips, tips)
TABLE_PART(TableTutorial, tutorial)

#undef TABLE_PART

Node& TableAccess::layer() const {
    return table_;
}

TableHost& TableAccess::host() const {
    return table_.host_;
}

AllHeroLayer& TableAccess::seatLayer() const {
    return *frame().getSeatLayer();
}

const ArrayList<HeroLayer*>& TableAccess::panels() const {
    return frame().getPanels();
}

HeroLayer& TableAccess::localPanel() const {
    // Relies on the local player's panel being the first in the list, and on the list not being
    // empty.
    return *panels().front();
}

HeroLayer* TableAccess::heroBySeat(int seat) const {
    const auto found = std::ranges::find(panels(), seat, &HeroLayer::getSeat);
    return found == panels().end() ? nullptr : *found;
}

// For seat numbers that come from the game host. Like `heroBySeat` it can return null, which
// callers must test for, but it leaves a line in the log.
HeroLayer* TableAccess::reportedPanel(int seat) const {
    HeroLayer* const panel = heroBySeat(seat);
    if (panel == nullptr) {
        logWarning("The game host named seat {}, which is not at this table", seat);
    }
    return panel;
}

void TableAccess::removeProgressBars() const {
    for (HeroLayer* panel : panels()) {
        panel->removeProgressBar();
    }
}

// Without a task the seat makes no difference and the accepted buffs are the answer. With one, the
// seat's own abilities come first and the game's buffs after: abilities 3 and 5 with buff 9 give
// 3, 5, 9. A seat that the task doesn't know gets the game's buffs alone.
ShortIds TableAccess::getSkS(int seat) const {
    const RPGInitData* task = host().getRPGInitData();
    if (task == nullptr) {
        return state().acceptedBuffs;
    }
    const RPGInitPlayerData* player = task->getRPGPlayerInfo(seat);
    ShortIds skills = player != nullptr ? player->getAdditionalAbilityList() : ShortIds{};
    skills.addAll(task->getRPGGameBuff());
    return skills;
}

bool TableAccess::isDemonstration() const {
    const RPGInitData* task = host().getRPGInitData();
    return task != nullptr && task->getTaskID() == "010";
}

bool TableAccess::areHeroSkillsLocked() const {
    // Outside story games the task is treated as absent, so nothing is locked. IDs are compared as
    // text: "010" is in the list below, "10" isn't.
    const RPGInitData* task = state().isStory() ? host().getRPGInitData() : nullptr;
    const ArrayList<std::string> earlyTasks{"010", "11", "12", "13", "14"};
    return task != nullptr && earlyTasks.contains(task->getTaskID());
}

} // namespace grumbleton
