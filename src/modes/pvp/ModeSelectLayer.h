#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class LevelClockInfo;

/// A chooser of difficulty for the five-player game (novice, expert, master) or of free and ranked
/// for 1v1, each choice behind a lock that an unlock animation opens. Nothing in the lobby opens
/// it.
class ModeSelectLayer : public DialogLayer {
public:
    /// The tags of a choice's nodes: its button, lock, lock frame and the node that lights up.
    struct ChoiceTags {
        int button;
        int lock;
        int frame;
        int lit;
    };
    static constexpr ChoiceTags kNovice{131, 132, 133, 134};
    static constexpr ChoiceTags kExpert{128, 129, 130, 140};
    static constexpr ChoiceTags kMaster{126, 127, 125, 137};
    static constexpr int kFreeTag = 150;
    static constexpr int kRankingTag = 151;

    CREATABLE(ModeSelectLayer);
    ModeSelectLayer(GameRoomMode mode, int value, LevelClockInfo* locks);

    void registerPVP5PlayerModeButtonClickedEvent(NodeCallback chosen) {
        fivePlayers_ = std::move(chosen);
    }
    void registerPVP1V1ModeButtonClickedEvent(NodeCallback chosen) {
        oneVersusOne_ = std::move(chosen);
    }
    void registerModeLayerCloseBtnClickedEndEventDelegate(NodeCallback close) {
        close_ = std::move(close);
    }
    PVPModeSelectRoomType getPVPModeSelectRoomType() const { return roomType_; }
    int getChosenDifficulty() const { return difficulty_; }
    bool isTouchReady() const { return touchReady_; }

    void NoviceButtonPlayAnimationCallBack();
    void ExpertButtonPlayAnimationCallBack();
    void MasterButtonPlayAnimationCallBack();

    bool onTouchBegan(const Touch& touch) override;
    void playAnimiateWhenCloseCurrentLayer() override;

private:
    bool onInitDialog() override;
    void addChoices();
    void addChoice(const ChoiceTags& tags, const char* picture, std::string_view name, Point place,
                   int difficulty);
    void choose(Node* button, int difficulty, bool fivePlayers);
    void unlock(const ChoiceTags& tags, const char* sound, float buttonWait, float firstGrowth,
                float secondGrowth, bool expert);
    void showHelp();
    void hideHelp();

    GameRoomMode mode_;
    [[maybe_unused]] int value_;             ///< Kept, not read.
    [[maybe_unused]] LevelClockInfo* locks_; ///< Kept, not read.
    PVPModeSelectRoomType roomType_ = PVPModeSelectRoomType::None;
    int difficulty_ = 0;
    bool touchReady_ = false;
    bool expertUnlocking_ = false;
    bool outsideArmed_ = true;
    WeakRef<Sprite> background_;
    WeakRef<Node> help_;
    WeakRef<Node> tip_;
    NodeCallback fivePlayers_;
    NodeCallback oneVersusOne_;
    NodeCallback close_;
};

} // namespace grumbleton
