#pragma once

#include <optional>

#include "battle/BattleTypes.h"
#include "battle/panels/choices/DoubleTap.h"
#include "battle/panels/choices/PickOrderStrip.h"
#include "net/GameSetupMessages.h"

namespace grumbleton {

class HeroSelectIcon;

/// The draft before a duel: the opponent's candidates above, the player's below, and the order of
/// the picks between them. It only calls back, with itself, and is removed by its owner.
class HeroInterface1V1 : public Layer {
public:
    using Candidate =
        BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse::SingleCandidateHeroInfo;
    using Candidates = ArrayList<Candidate>;

    CREATABLE(HeroInterface1V1);
    HeroInterface1V1(GameRole localRole, const Candidates& opponent, const Candidates& own);

    /// Called at most once for each `selfSelect`.
    void registTouchEventListener(NodeCallback confirm) { confirm_ = std::move(confirm); }
    /// The hero tapped last.
    int getHeroId() const;

    /// Give the turn to the player or to the opponent. The countdown may be null.
    void selfSelect(Node* countdown);
    void othSelect(Node* countdown);

    /// Marks a picked hero and gives the pick its slot, which is then at `getDestPoint`.
    void drawOKSign(bool ownSide, int heroId);
    Point getDestPoint() const { return destination_; }
    /// The picked card has arrived there.
    void heroCardActionCallback(int heroId) { strip_.showHero(heroId); }

    /// Null for a hero who is not a candidate of that side.
    HeroSelectIcon* getCurrentSelectedHeroSelectIcon(bool ownSide, int heroId) const;
    /// 1 for such a hero.
    int getSpecifiedHeroLevelByHeroID(bool ownSide, int heroId) const;

private:
    struct Row {
        Node* window = nullptr;
        Node* shadow = nullptr;
        Node* shade = nullptr; ///< Lies over the row while it is the other side's turn.
        float fullScale = 1;   ///< The window's scale on its side's turn.
    };

    Row addRow(const Candidates& candidates, bool ownSide);
    void addCandidate(const Row& row, const Candidate& candidate, bool ownSide, float x);
    void showTurnOf(bool ownSide, Node* countdown);
    bool getIsTurnMe() const { return ownTurn_.value_or(false); }

    void createChoiceButton(Node* sender);
    void choiceYESButton();
    /// Outlines the focused hero: with sparkles when a tap would pick it, else with a frame.
    void setCurrentHeroSelectedBackgroundVisible();
    void updateHeroDetailInfo();

    GameRole localRole_;
    PickOrderStrip strip_;
    Node* veil_ = nullptr;
    Row ownRow_;
    Row opponentRow_;
    ArrayList<HeroSelectIcon*> icons_;
    HeroSelectIcon* focus_ = nullptr;
    std::optional<bool> ownTurn_;
    bool inputEnabled_ = false;
    Point destination_;
    NodeCallback confirm_;
    WeakRef<ChoiceHint> hint_;
    WeakRef<Node> details_;
};

} // namespace grumbleton
