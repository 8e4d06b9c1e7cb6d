/*
 * Plays a game laid down by a task: seats, heroes, deck, hands, rage and the conditions for
 * winning come from task_. The constructor checks the task and fills the seats; startGame
 * registers the conditions, prepares the deck, runs the opening steps and starts the turns at the
 * task's start seat. The order of those steps matters, as roles decide who gets a hero first and
 * starting rage is added after the rage skills. Steps that need a seat's settings find them by
 * seat number through getSinglePlayerInitInfo. checkGameOver lets the collected statistics judge
 * the outcome, while guide_ is run at set moments along the way.
 */
#include "rules/variants/RPGGame.h"

#include <stdexcept>

#include "data/RPGInitData.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

// The values of a task's settings.
enum SeatType { HumanSeat = 0, ComputerSeat = 1 };
enum RoleSetting { RolesFixed = 0, RolesDealt = 1 };
// selectRageSkill tests for the range from RageSkillFixed to RageSkillEarned, so these three must
// stay next to each other and NoRage outside them.
enum RageSetting { NoRage = 0, RageSkillFixed = 1, RageSkillFromList = 2, RageSkillEarned = 3 };
enum DeckType { CustomDeck = 0, DuelDeck = 3, SecondDuelDeck = 5 };
constexpr int kHeroIsChosen = 1;
constexpr int kComputerKnowsRoles = 0;
constexpr int kHandsFixed = 0;
constexpr int kDeckShuffled = 1;
constexpr int kGradeFollowsPlayer = 0;
constexpr std::uint16_t kDefaultSkinBit = 0x8000;

/// The tutorial progress from which the first tasks are replays, played with the player's hero.
constexpr int kTutorialFinished = 2;
constexpr CardId kPlainBeer = Card::makeID(CardTypeBasic, BEER, CardSuitHeart, CardNumAce);

const RPGInitData& required(const std::shared_ptr<const RPGInitData>& task) {
    if (!task) {
        throw std::invalid_argument("there is no task");
    }
    return *task;
}

StoryCondition conditionOf(const GameResultCondition& record) {
    return {record.getResultConditionId(), record.getPram1(), record.getPram2(), record.getPram3(),
            record.getPram4()};
}

// Setting 0 hands the decision to the second argument. Any other setting decides alone: kEnhanced
// gives the enhanced grade and everything else the normal one, whatever the player has earned.
int gradeOf(const RPGInitPlayerData& seat, bool playerHasEarnedIt) {
    const int setting = seat.getRageSkillLv();
    const bool enhanced =
        setting == kGradeFollowsPlayer ? playerHasEarnedIt : setting == GameSkill::kEnhanced;
    return enhanced ? GameSkill::kEnhanced : GameSkill::kNormal;
}

// Fixed hands are created card by card in dealStartHands, so their cards must leave the pile or
// they would be in the game twice. A pile of A, B and C with B in a fixed hand becomes A and C.
IdList customDeckOf(const RPGInitData& task) {
    IdList deck = task.getCustomDrawDeck().elements();
    if (task.getHandCardType() == kHandsFixed) {
        for (const RPGInitPlayerData& seat : task.getRPGPlayerInfoArr()) {
            for (const CardId dealt : seat.getStartHandCards()) {
                std::erase(deck, dealt);
            }
        }
    }
    return deck;
}

} // namespace

// Members are initialised in the order of their declaration, so task_ has to be declared before
// guide_, which is built from it. required() throws on a null task before anything reads it.
RPGGame::RPGGame(GameEnvironment environment, std::shared_ptr<const RPGInitData> task)
    : LocalGame(std::move(environment)), task_(std::move(task)), guide_(*this, required(task_)) {
    scripted_ = true;
    initPlayers();
    // startSeat() dereferences this same lookup without a test and depends on the check made here.
    if (findPlayerAsSeatNum(task_->getStartPlayerSeatNum()) == nullptr) {
        throw std::invalid_argument("the task's start seat is empty");
    }
}

void RPGGame::initPlayers() {
    for (const RPGInitPlayerData& record : task_->getRPGPlayerInfoArr()) {
        // A record of any other seat type leaves its place empty.
        if (record.getSeatType() != HumanSeat && record.getSeatType() != ComputerSeat) {
            continue;
        }
        GamePlayer& seat =
            addSeat(record.getSeatType() == HumanSeat ? SeatKind::Human : SeatKind::Computer,
                    record.getSeatNum());
        seat.setAiRoleCheat(task_->getAiRoleCheatType() == kComputerKnowsRoles);
        // Looked up by seat number, as the later steps do, so the record checked is the one they
        // will use.
        const RPGInitPlayerData& used = getSinglePlayerInitInfo(seat);
        const auto& heroes = used.getSelectHeroIDList();
        const auto isUnknown = [this](HeroId hero) { return tables().hero(hero).maxHp < 1; };
        // A hero whose maximum life is below 1 counts as unknown. The list may not be empty
        // because giveHero takes its front element. GameRoleNone itself is accepted; only values
        // above it are refused.
        if (heroes.count() == 0 || std::ranges::any_of(heroes, isUnknown) ||
            used.getAssignedRole() > GameRoleNone) {
            throw std::invalid_argument("a seat of the task lacks a known hero or role");
        }
    }
}

// The seats were made from the task's records in initPlayers, so there is a record for each seat
// number.
const RPGInitPlayerData& RPGGame::getSinglePlayerInitInfo(const GamePlayer& seat) const {
    return *task_->getRPGPlayerInfo(seat.getSeatNum());
}

GamePlayer& RPGGame::startSeat() const {
    return *findPlayerAsSeatNum(task_->getStartPlayerSeatNum());
}

// Both arguments are ignored: the constructor has already made the seats, and assignRole takes the
// roles from the task.
void RPGGame::startGame(int, GameRole) {
    GameStatData& statistics = getGameStatData();
    statistics.AddVictoryConditions(conditionOf(task_->getSuccessCondition()));
    statistics.AddDefeatedConditions(conditionOf(task_->getFaitureCondition()));
    statistics.AddDefaultDefeatedConditions();
    initDrawDeck();
    setPlayTime(static_cast<float>(task_->getRPGTimeOut()));
    const bool ready = runSteps({
        [&] { announceStart(); },
        [&] { random().reseedFromClock(); },
        [&] { announceBuffs(); },
        [&] { broadcaster().broadcastWashCard(); },
        [&] { assignRole(); },
        [&] { selectGeneral(); },
        [&] { selectRageSkill(); },
        [&] { initRageAndBlood(); },
        [&] { initCardStrength(); },
        [&] { setup().addStandardRules(); },
        [&] { trigger(TriggerEvent::GuideStarted, nullptr); },
        [&] { dealStartHands(); },
        [&] { openPlay(); },
    });
    if (ready) {
        runTurns(startSeat());
    }
}

void RPGGame::initDrawDeck() {
    DeckList deck;
    const int type = task_->getRPGGameDeckType();
    // Types 3 and 5 are the duel decks and 0 the custom one. Other values below 5, such as 1, 2 or
    // 4, get the standard deck, so 0 has to be tested before that comparison. A type above 5 gets
    // only the two lists added at the end.
    if (type == DuelDeck || type == SecondDuelDeck) {
        deck.initNew1v1DrawDeck().initSeniorDodgeDrawDeck1v1();
    } else if (type == CustomDeck) {
        // The assignment replaces the whole draw list, so it comes after the call that fills the
        // deck. The lists added below still apply to a custom deck.
        deck.initSeniorDodgeDrawDeck().draw = customDeckOf(*task_);
    } else if (type < SecondDuelDeck) {
        deck.initNewDrawDeck().initSeniorDodgeDrawDeck();
    }
    piles().initAllEntityCard(deck.initSTIMPACKDrawDeck().initBashDrawDeck(),
                              task_->getDrawDeckWashType() == kDeckShuffled);
}

void RPGGame::announceStart() {
    // The mark is taken before the broadcast, so that an answer arriving before the wait begins
    // still counts. announceBuffs does the same.
    const unsigned mark = getMainTimer().getSignalMark();
    broadcaster().broadcastGameStart();
    if (getStoryTaskID() == kOpeningTask) {
        getMainTimer().waitForSignal(mark);
    }
}

void RPGGame::announceBuffs() {
    const std::vector<RuleTables::Buff>& buffs = tables().buffs();
    IdList positions;
    // The message carries positions in the buff table, not skill IDs: a task that lists the skill
    // of the third entry sends 2. The positions follow the table's order, not the task's.
    for (std::size_t position = 0; position < buffs.size(); ++position) {
        if (listContains(task_->getRPGGameBuff(), buffs[position].skill)) {
            positions.push_back(static_cast<std::uint16_t>(position));
        }
    }
    if (positions.empty()) {
        return;
    }
    // They cannot be refused, so any answer will do.
    const unsigned mark = getMainTimer().getSignalMark();
    broadcaster().broadcardGameBuffListResponse(positions);
    // With the computer playing the human seats there is nobody to answer, and the wait would hold
    // up the game.
    if (!environment().computerPlaysHumans) {
        getMainTimer().waitForSignal(mark);
    }
}

// Has to run before selectGeneral, which asks for the boss. Fixed roles are collected in the order
// of getAllPlayers so that each lands on its own seat. A setting other than these two assigns
// nothing.
void RPGGame::assignRole() {
    if (task_->getRoleAssignType() == RolesDealt) {
        setup().assignRole(GameRoleNone);
    } else if (task_->getRoleAssignType() == RolesFixed) {
        std::vector<GameRole> roles;
        for (const GamePlayer* seat : getAllPlayers()) {
            roles.push_back(getSinglePlayerInitInfo(*seat).getAssignedRole());
        }
        setup().assignRoles(roles);
    }
}

void RPGGame::selectGeneral() {
    // Without a boss the start seat goes first. Its hero is announced before the next seat gets
    // one, and the others are announced together after the round.
    const GamePlayer& first = getBoss() != nullptr ? *getBoss() : startSeat();
    for (GamePlayer* seat : getPlayersFrom(first)) {
        giveHero(*seat, seat == &first);
        if (seat == &first) {
            broadcaster().broadcastBossSelectedHero(first);
        }
    }
    broadcaster().broadcastOtherPlayerSelectedHero();
    for (GamePlayer* seat : getAllPlayers()) {
        // The starting life is capped at the maximum set by giveHero. Take a human past the first
        // lessons with a profile maximum of 4, a task maximum of 1 and a starting figure of -2:
        // the maximum is 5, the life 2, and the loss shown is -3.
        const int life = lifeOf(*seat, getSinglePlayerInitInfo(*seat).getStartHP());
        seat->setHP(std::min(life, seat->getMaxHP()));
        if (seat->isWounded()) {
            broadcaster().broadcastPlayerEatBlood(*seat, -seat->getLostHP(), false);
        }
    }
}

void RPGGame::giveHero(GamePlayer& seat, bool first) {
    const RPGInitPlayerData& record = getSinglePlayerInitInfo(seat);
    const IdList heroes = record.getSelectHeroIDList().elements();
    const bool chosen = record.getHeroType() == kHeroIsChosen;
    if (chosen) {
        setup().askPlayerSelectGeneral(seat, heroes);
    } else {
        seat.setGeneral(General::createFromID(heroes.front(), seat));
    }
    // A first seat that chose its hero is left out and keeps the level it has after choosing. The
    // level must be settled here, because the frame at the end is looked up by it.
    if (!chosen || !first) {
        seat.setHeroLevel(seat.isAI() ? 1 : seat.getHeroProfile(seat.getHeroID()).level);
    }
    // The task's buffs go to every seat, the additional abilities only to the seat whose record
    // lists them.
    for (const auto* skills : {&task_->getRPGGameBuff(), &record.getAdditionalAbilityList()}) {
        for (const SkillId skill : *skills) {
            seat.acquireSkill(skill);
        }
    }
    giveSkin(seat);
    // Comes after hero and skills, so that the task's figure replaces the maximum they left.
    seat.setMaxHP(lifeOf(seat, record.getStartMaxHP()));
    seat.setHP(seat.getMaxHP());
    seat.setHeroBottomFrameEnumValue(
        tables().computerHero(seat.getHeroID(), seat.getHeroLevel()).frame);
}

void RPGGame::giveSkin(GamePlayer& seat) {
    const RPGInitPlayerData& record = getSinglePlayerInitInfo(seat);
    const auto& heroes = record.getSelectHeroIDList();
    // Skins are listed in parallel to the heroes, so the hero's position picks the skin. If the
    // skin list is too short for that position, the hero keeps its skin.
    const auto position =
        static_cast<int>(std::ranges::find(heroes, seat.getHeroID()) - heroes.begin());
    if (!record.getSelectHeroSkinIDList().hasIndex(position)) {
        return;
    }
    const std::uint16_t skin = record.getSelectHeroSkinIDList()[position];
    // With the top bit clear, the value is the skin itself. With it set, a computer's hero gets a
    // skin worked out from its ID, for example 1201 for hero 12, and a human's hero stays as it
    // is. The result fits 16 bits up to hero 655.
    if ((skin & kDefaultSkinBit) == 0) {
        seat.getGeneral().setGeneralSkinID(skin);
    } else if (seat.isAI()) {
        seat.getGeneral().setGeneralSkinID(static_cast<std::uint16_t>(seat.getHeroID() * 100 + 1));
    }
}

// Both parts are needed: a listed task played again at progress 2 no longer counts as a first
// lesson.
bool RPGGame::isFirstLesson(std::initializer_list<std::string_view> tasks) const {
    return environment().profile->tutorialProgress < kTutorialFinished &&
           listContains(tasks, getStoryTaskID());
}

// For computers and in the first lessons the task's figure is the life itself; otherwise it is
// added to the hero's maximum in the player's profile. With a profile maximum of 4, a figure of 1
// means 1 life for the former and 5 for the latter, and 0 means the profile's maximum unchanged.
int RPGGame::lifeOf(const GamePlayer& seat, int taskFigure) const {
    if (seat.isAI() || isFirstLesson({"11", "12", "13", "14", "15", "16"})) {
        return taskFigure;
    }
    return seat.getHeroProfile(seat.getHeroID()).maxHp + taskFigure;
}

void RPGGame::selectRageSkill() {
    const int setting = task_->getRageAbilityType();
    if (setting < RageSkillFixed || setting > RageSkillEarned) {
        return;
    }
    for (GamePlayer* seat : getPlayersFrom(startSeat())) {
        const auto& listed = getSinglePlayerInitInfo(*seat).getRageAbilityList();
        // Skill 0 means that the record names none, and an empty list is read the same way. Only
        // the choice from a list goes ahead without a first skill.
        const SkillId skill = listed.hasIndex(0) ? listed[0] : SkillId{0};
        if (setting == RageSkillFromList) {
            chooseRageSkillFromList(*seat);
        } else if (skill != 0 && setting == RageSkillEarned) {
            giveRageSkillByStanding(*seat, skill);
        } else if (skill != 0) {
            setup().giveRageSkill(*seat, skill, getComputerRageLevel(*seat, skill));
        }
    }
    broadcaster().broadcastAllPlayersSelectedRageSkills();
}

void RPGGame::chooseRageSkillFromList(GamePlayer& seat) {
    const RPGInitPlayerData& record = getSinglePlayerInitInfo(seat);
    IdList skills = record.getRageAbilityList().elements();
    // Empty entries go before the options are built, so that skills and options stay the same
    // length and match by position.
    std::erase(skills, 0);
    RageSkillOptions options;
    for (const SkillId skill : skills) {
        const bool enhanced = getComputerRageLevel(seat, skill) == GameSkill::kEnhanced;
        options.push_back(
            {.unlocked = true, .rageSkillID = skill, .enhanced = enhanced, .bought = true});
    }
    setup().askPlayerSelectRageSkill(seat, skills, options);
    // Null when the seat ended up without a rage skill; its maximum rage is then not raised
    // either.
    if (GameSkill* skill = seat.getRageSkill()) {
        skill->setLevel(getComputerRageLevel(seat, skill->getSkillID()));
        seat.setMaxRage(seat.getMaxRage() + record.getStartMaxRage());
    }
}

// A human chooses among its bought skills and the skill passed in is not used; a computer gets
// exactly that skill. The maximum is raised after the human's choice but before the computer's
// skill is given, which is why isAI is tested twice.
void RPGGame::giveRageSkillByStanding(GamePlayer& seat, SkillId skill) {
    const RPGInitPlayerData& record = getSinglePlayerInitInfo(seat);
    if (!seat.isAI()) {
        setup().offerBoughtRageSkills(seat);
    }
    seat.setMaxRage(seat.getMaxRage() + record.getStartMaxRage());
    if (seat.isAI()) {
        // The base class is named because the override in this class goes by the player's enhanced
        // skills. Here the base class judges the seat, and its answer counts only if the task's
        // setting is 0.
        const bool renowned = LocalGame::getComputerRageLevel(seat, skill) == GameSkill::kEnhanced;
        setup().giveRageSkill(seat, skill, gradeOf(record, renowned));
    }
}

void RPGGame::initCardStrength() {
    for (GamePlayer* seat : getAllPlayers()) {
        seat->setCanPlayerStrength(getSinglePlayerInitInfo(*seat).getCardStrength());
    }
}

void RPGGame::initRageAndBlood() {
    if (!isRageAllowed()) {
        return;
    }
    for (GamePlayer* seat : getPlayersFrom(startSeat())) {
        const int before = seat->getCurrentRage();
        const int gift = getSinglePlayerInitInfo(*seat).getStartRage();
        // A negative gift cannot take rage below 0. With 1 rage and a gift of -3 the seat ends at
        // 0; a human is shown the real change of -1, a computer the task's figure of -3.
        seat->setRage(std::max(0, before + gift));
        broadcaster().broadcastPlayerEatRage(*seat,
                                             seat->isAI() ? gift : seat->getCurrentRage() - before);
    }
}

void RPGGame::dealStartHands() {
    // Hands that are not fixed are dealt the usual way, after GameStarted has been raised once
    // without a seat. openPlay raises it again for each seat in either case.
    if (task_->getHandCardType() != kHandsFixed) {
        trigger(TriggerEvent::GameStarted, nullptr);
        setup().selectStartCard(false);
        return;
    }
    for (GamePlayer* seat : getAllPlayers()) {
        IdList hand = getSinglePlayerInitInfo(*seat).getStartHandCards().elements();
        if (!seat->isAI() && guide_.lacksSpecialBeer()) {
            hand.push_back(kPlainBeer);
        }
        for (const CardId id : hand) {
            // An ID for which no card can be created is left out of the hand.
            if (GameCard* card = piles().createCard(id)) {
                seat->addOneHandCard(card);
            }
        }
    }
    broadcaster().broadcastAllPlayerDrawCardsAfterStart(false, getAllPlayers());
}

void RPGGame::openPlay() {
    for (GamePlayer* seat : getAllPlayers()) {
        trigger(TriggerEvent::GameStarted, seat);
        seat->acquireSkill(SkillPlayerCardHeap);
    }
    broadcaster().broadcastWashCard();
}

void RPGGame::beginTurn(GamePlayer& first) {
    trigger(TriggerEvent::GameOverCheck, &first);
}

// The outcome depends on the statistics alone; the seat is only passed on to the guide. Without an
// outcome it returns false and nothing has changed.
bool RPGGame::checkGameOver(GamePlayer& seat, DamageStruct*) {
    const GameStatData& statistics = getGameStatData();
    const std::optional<GameOverType> outcome = statistics.RPGGameOverJudge();
    if (!outcome) {
        return false;
    }
    using enum RPGGameTriggerEventType;
    // The guide goes through its closing moments in this order before any result is shown.
    for (const auto moment : {GameDecided, GameDecidedSecond, GameDecidedThird}) {
        guideStep(moment, seat);
    }
    const bool won = *outcome == GameOverType::Won;
    if (getStoryTaskID() != kOpeningTask) {
        // The second and third stars need a win as well as their own condition, so a lost game
        // earns neither even if the condition holds.
        const auto earns = [&](const GameResultCondition& star) {
            return won && statistics.getConditionIsTrue(conditionOf(star));
        };
        wait(2.0f);
        broadcaster().broadcastRPGGameOver(*outcome, won, earns(task_->getStar2Condition()),
                                           earns(task_->getStar3Condition()));
    }
    // Keeps a game that is already finished from having its outcome replaced and being ended a
    // second time.
    if (!getIsGameFinished()) {
        outcome_ = outcome;
        gameOver();
    }
    return true;
}

bool RPGGame::isRageAllowed() const {
    return task_->getRageAbilityType() != NoRage;
}

// The opening task never allows a rescue. The three lessons forbid it only until the tutorial is
// finished, so a replay allows it.
bool RPGGame::isRescueAllowed() const {
    return getStoryTaskID() != kOpeningTask && !isFirstLesson({"11", "12", "13"});
}

bool RPGGame::isRoleShown(const GamePlayer& seat) const {
    return getSinglePlayerInitInfo(seat).getShowRoleStatus();
}

// Goes by the enhanced skills in the player's profile for every seat, computers included, unless
// the seat's record sets a grade of its own.
int RPGGame::getComputerRageLevel(const GamePlayer& seat, SkillId skill) const {
    return gradeOf(getSinglePlayerInitInfo(seat),
                   listContains(environment().profile->enhancedRageSkills, skill));
}

float RPGGame::getComputerThinkingTime() const {
    return task_->isRPGGuild() ? 0.0f : 1.0f;
}

// The task's lists come before the seat's own setting, and a kind found in both lists is enhanced
// because the open list is read first. An empty result means that nothing is overridden and the
// level decides.
std::optional<bool> RPGGame::overrideEnhancement(CARDDETAILTYPE kind,
                                                 const GamePlayer& seat) const {
    if (listContains(task_->getAdditionalCardEnhancementOpen(), kind)) {
        return true;
    }
    if (listContains(task_->getAdditionalCardEnhancementClose(), kind)) {
        return false;
    }
    if (seat.getCanPlayerStrength() == GamePlayer::StrengthByLevel) {
        return std::nullopt;
    }
    return seat.getCanPlayerStrength() == GamePlayer::StrengthAlways;
}

std::string_view RPGGame::getStoryTaskID() const {
    return task_->getTaskID();
}

void RPGGame::checkRPGGuildFlowPath(RPGGameTriggerEventType moment, int seatNumber) {
    guide_.run(moment, seatNumber);
}

// The line-up has to be the shared task itself, which the game then holds on to. No name and no
// way of drawing a line-up are set, so the task must be supplied by whoever starts the game.
GameVariant storyVariant() {
    return {.type = GameTypeStory,
            .make = [](GameEnvironment environment,
                       const std::any& lineUp) -> std::unique_ptr<LocalGame> {
                return std::make_unique<RPGGame>(
                    std::move(environment), lineUpOf<std::shared_ptr<const RPGInitData>>(lineUp));
            }};
}

} // namespace grumbleton
