#pragma once

#include <string>
#include <vector>

#include "lobby/LobbyFlow.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class RPGMapLayer;

/// The story and the festival in the main menu: into their maps, back, and off to a task.
class StoryFlow : public LobbyFlow {
public:
    explicit StoryFlow(MainMenuScene& lobby);

    /// The story map, until the first task has been won.
    void chooseReturnView(GameDisplayerLayerEnum& view) override;

    /// With a sender the map opens at the newest stage, without at that of the last battle.
    void onRPGClicked(Node* sender);
    void onFestivalClicked();

    /// Leaves for a task of the story that is not on the map, as a daily task may ask.
    void gameTaskEnterRPGSpecifiedSection(int stage, int task);
    /// Goes on with the story at its newest task, after a detour that the story asked for.
    void delayTimeshowPlayerRPGLayerWhenGetHeroOrRageSkillFromRPG();

    /// Null while no map is open.
    RPGMapLayer* getMapLayer() const;

private:
    void asyncAddGameRPGLayerImageResources(GameType gameType, int stage);
    void showPlayerRPGLayer();
    void animitionAfterEnterRPGCallBack(Node* curtain);
    void delayShowRPGMissonInfoLayer();
    void handleForcedGuidPlayerClickGameRPGFlagBtnSprite();

    void startGameCallBack(Node* sender);
    void backButtonSelectedCallBack();
    void exitRPGBackMainLayerPlayeAnimitionCallBack(Node* curtain);

    GameType gameType_ = GameType::Story;
    int stage_ = 1;
    bool showsTaskDialog_ = false;
    std::vector<std::string> sheets_;
    WeakRef<RPGMapLayer> map_;
};

} // namespace grumbleton
