#pragma once

#include "battle/table/TableComponent.h"
#include "battle/table/opening/DuelDraft.h"
#include "battle/table/opening/RoleBoard.h"
#include "net/GameSetupMessages.h"

namespace grumbleton {

class CardSprite;
class StartHandPopup;

/// Carries a battle from its start to the first turn: roles, heroes, rage skills and the deal.
class TableOpening : public TableComponent {
public:
    using Roles = ArrayList<GameRolesGotResponse::GamePlayerRoleInfo>;
    using HeroCandidates = ArrayList<GameHerosGotResponse::SingleCanSelecteHeroInfo>;
    using ChosenHero = GamePlayerSelectedHeroGotResponse::GameOtherPlayerSelectHeroInfo;
    using DuelCandidates = ArrayList<
        BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse::SingleCandidateHeroInfo>;
    using ChosenRageSkills =
        ArrayList<AllPlayerSelectedAbilityIDResponse::GameOtherPlayerSelectHeroAbilityInfo>;
    using HandSizes =
        ArrayList<AllPlayerDispatchedHandcardIDGotResponse::OtherPlayerHandcardNumbInfo>;

    using TableComponent::TableComponent;

    // Roles

    /// Builds the role board, a SelectItem tagged table_tag::kRoleBoard, and an icon per panel.
    void drawRole();
    /// For the modes that put something else on the board.
    void hideRoleIcons();
    /// The first list deals the roles. One that comes later, in a game against people, tells the
    /// role of a seat as it falls, which the table takes in without dealing again.
    void updateAllRole(const Roles& roles);
    void setRoleDeath(GameRole role);
    /// Writes a role's result into the history.
    void roleResult(GameRole role, bool won);
    /// For the tutorial: rocks the role pictures of the seats, under table_tag::kRoleMarkers.
    void playerRoleZoomOut(const ArrayList<int>& seats);

    // Heroes

    void displayHeroSelectInterface(const HeroCandidates& candidates, GameType gameType);
    /// A seat is asked to choose.
    void playerSelectHero(int seat);
    void srv_OnePlayerSelectedHero(const ChosenHero& hero);
    void srv_playerSelectedHero(const ArrayList<ChosenHero>& heroes);

    /// `first` are the candidates of `seat`.
    void displayHeroSelectInterface1V1(int seat, const DuelCandidates& first,
                                       const DuelCandidates& second);
    void setPlayerSelectHero1V1(int seat);
    void srv_playerChoiceHero1V1(int seat, const ShortIds& heroIds);
    /// Greys the seat's hero in its side's column and adds the death badge.
    void markDuelHeroDead(int seat);

    // Rage skills

    void displayRageAbilitySelectInterface(
        const ArrayList<PlayerPossibleSelectRageAbilityInfo>& skills);
    void srv_distributeAllRageSkills(const ChosenRageSkills& skills);

    // The deal

    /// Opens the exchange of the start hand.
    void receveInitCardToPlayer(const CardIds& ids);
    /// The confirm button: gives up the marked cards.
    void sendBANCards();
    /// The deal without an exchange.
    void addStartCardToPlayer(const CardIds& ids, const HandSizes& sizes);
    /// One seat's hand after the exchange.
    void addStartCardToPlayer(int seat, const CardIds& ids);
    /// Puts a kept start hand into the hand now, if it is still turning in the popup: whatever
    /// the game says of the local hand next needs those cards there.
    void settleStartHand();

    /// After a tower floor: the Beers left in the hand heal the hero.
    void VarezoGameGameOverPlayerRecoveryHp(const CardIds& ids);

private:
    int choiceSeconds() const { return 2 * state().answerTime; }
    /// Replaces the open choice, with its countdown.
    void openChoice(Node* popup, int z = table_z::kPopup);
    void closeChoice();
    void showDataProcess(float y, GameRole role);
    void showProcessBarExceptMe();

    void showRoleAnim(HeroLayer* panel, GameRole seenAs, const Roles::value_type& entry);
    void updateAllRoleCallBack(const Roles::value_type& entry);
    void takeInFallenRoles(const Roles& roles);

    void funcHeroInterfaceYES(Node* popup);
    /// "The others are choosing their heroes", once a game.
    void tellOthersAreChoosing();
    void playerChoiceHero1V1(Node* popup);
    /// Null, and logged, when the seat or the hero is unknown.
    HeroLayer* showChosenHero(const ChosenHero& hero, int bossLevel);
    void playHeroAppearSound(float afterSeconds);
    GameRole duelRoleOf(int seat) const;

    void funcRageSkInterfaceYES(Node* popup);
    void funcRageSkInterfaceOneClickYES();

    void displayInitCardSelectInterface(const CardIds& ids);
    void finishExchange(StartHandPopup& popup, const CardIds& ids);
    void addCardToHand(const ArrayList<Ref<CardSprite>>& pictures);

    RoleBoard board_;
    DuelDraft draft_;
    WeakRef<Node> countdown_;
    bool rolesDealt_ = false;
    bool toldToWait_ = false;
    bool pointingAtRageSkill_ = false;
    /// The kept start hand while its cards still turn in the popup.
    ArrayList<Ref<CardSprite>> keptStartHand_;
};

} // namespace grumbleton
