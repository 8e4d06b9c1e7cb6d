#pragma once

#include <vector>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class GameSpecifiedCardBtnInfoLayer;
class RPGMissionSelectSprite;

/// A story task before it is played: its three difficulties, and the objective and conditions of
/// the chosen one. The owner starts the task, reading the choice from here, or closes the dialog.
class RPGMissonInfoLayer : public DialogLayer {
public:
    /// Its tag on the main menu's top bar.
    static constexpr int kTag = 105;

    struct Callbacks {
        NodeCallback close; ///< Passed the dialog.
        NodeCallback ok;    ///< Passed the start button.
    };

    static RPGMissonInfoLayer* create(GameType gameType, int stage, int task, Callbacks callbacks,
                                      int priority, bool hidesSpecialCards);
    RPGMissonInfoLayer(GameType gameType, int stage, int task, Callbacks callbacks, int priority,
                       bool hidesSpecialCards);
    bool init() override;

    PROPERTY(int, StageID)
    PROPERTY(int, TaskID)
    PROPERTY(int, DifficultyLevel, 1)

    /// For the owner to connect to the shop. Null when it is hidden.
    GameSpecifiedCardBtnInfoLayer* getCurrentGameSpecifiedCardBtnInfoLayer() const;

    void updateCurrentRPGMissonInfoLayer();

private:
    int startingDifficulty() const;
    void addDifficultyButtons();
    void addSpecialCardButton();
    void showChosenDifficulty();
    void showCurrentTaskAdditionalConditionRewardInfo();
    void addStartButton();
    void onResponseCurrentTaskDifferentDifficultyClickedEnd(Node* button);
    void funcOnClickedOK(Node* button);
    void funcOnClickedClose() { callbacks_.close(this); }

    GameType gameType_;
    Callbacks callbacks_;
    bool hidesSpecialCards_;
    WeakRef<Sprite> panel_;
    WeakRef<Node> lowerPart_;
    WeakRef<GameSpecifiedCardBtnInfoLayer> specialCardButton_;
    std::vector<WeakRef<RPGMissionSelectSprite>> difficultyButtons_;
};

} // namespace grumbleton
