#pragma once

#include "battle/BattleTypes.h"
#include "battle/panels/choices/DoubleTap.h"
#include "net/GameSetupMessages.h"

namespace grumbleton {

class HeroCardInfo;
class HeroSelectIcon;

/// The popup in which the local player chooses a hero. It only calls back, with itself, and is
/// removed by its owner.
class HeroInterface : public Layer {
public:
    using Candidates = ArrayList<GameHerosGotResponse::SingleCanSelecteHeroInfo>;

    CREATABLE(HeroInterface);
    HeroInterface(const Candidates& candidates, GameRole role, GameType gameType, ModeType mode);

    void registTouchEventListener(NodeCallback confirm) { confirm_ = std::move(confirm); }
    /// The hero tapped last.
    int getHeroId() const { return heroId_; }
    /// The heroes that can be chosen, from left to right.
    const ArrayList<HeroSelectIcon*>& getHeroSelectIconList() const { return icons_; }
    /// The lowest world y of the candidates' cards and their frames.
    float cardsBottom() const;

private:
    void addHero(Node* row, const HeroCardInfo& hero, float x, bool inTower);
    void createChoiceButton(Node* sender);
    void choiceYESButton();

    ArrayList<HeroSelectIcon*> icons_;
    std::vector<Node*> slots_; ///< Every card and frame of the row, which holds them.
    int heroId_ = 0;
    NodeCallback confirm_;
    WeakRef<ChoiceHint> hint_;
    FocusSparkle sparkle_;
    WeakRef<Node> details_;
};

} // namespace grumbleton
