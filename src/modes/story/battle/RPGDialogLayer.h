#pragma once

#include <memory>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

class ContinuePrompt;
class RPGInitData;

/// The briefing before a story task: its dialogue, a line for each touch, and then its conditions,
/// which the last touch sends flying into the table's flag button.
class RPGDialogLayer : public Layer {
public:
    static constexpr int kSpeakerTag = 256;
    static constexpr int kLineTag = 257;
    static constexpr int kLeftPortraitTag = 258;
    static constexpr int kRightPortraitTag = 259;
    static constexpr int kConditionsTag = 260;

    CREATABLE(RPGDialogLayer);

    /// `close` is passed the layer, which stays until its owner removes it.
    RPGDialogLayer(std::shared_ptr<const RPGInitData> setup, int difficulty, int stage, int task,
                   NodeCallback close);
    bool init() override;

    /// Raised as the conditions are dismissed, a moment before `close`.
    void registerStartGamePlayRPGMusicEvent(Callback<> callback) { music_ = std::move(callback); }
    /// Removes the conditions and the flag button.
    void handleDeleteGameGoalAllNode();

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override;

private:
    enum class Step { Dialogue, Conditions, Dismissed };

    struct Side {
        int tag;
        float direction; ///< -1 on the left.
        int heroId;
    };

    void addDialogueFrame();
    void showTheBoxWithThePortraits();
    void addTitleBanner();
    void showPrompt();
    void hidePrompt();

    void refreshHeroDialog();
    void refreshHeroDialogImage(Side& side, int heroId);
    void refreshHeroDialogContent(int speakerId, const std::string& text);
    void startButtonCallBack();

    void initTaskFrame();
    void addDifficultyBadge(Node* panel) const;
    void taskShowMoveEndCallBack();

    std::shared_ptr<const RPGInitData> setup_;
    int difficulty_;
    int stage_;
    int task_;
    NodeCallback close_;
    Callback<> music_;

    Step step_ = Step::Dialogue;
    int nextLine_ = 0;
    Side left_;
    Side right_;
    WeakRef<Node> content_;
    WeakRef<Node> banner_;
    WeakRef<Node> speechFrame_;
    WeakRef<ContinuePrompt> prompt_;
    std::vector<WeakRef<Node>> goalNodes_;
};

} // namespace grumbleton
