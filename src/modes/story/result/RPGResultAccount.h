#pragma once

#include <array>
#include <string>

#include "foundation/Engine.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class ClickableButtonSprite;
class RPGUnlockRewardInfo;
class StarTrack;
enum class ResultButtonText;

/// The result of a story task, shown once its stars are in the profile. After a win the new stars
/// fly into the star track, which may bring a milestone; after a loss it suggests ways to improve.
/// A task that is not on the map has no stars and no next task.
class RPGResultAccount : public Layer {
public:
    /// The rating prompt, a child, which the owner closes once the server has answered.
    static constexpr int kPraiseTag = 460;
    // The victory's buttons; after a defeat only the last has its tag.
    static constexpr int kMenuTag = 2000;
    static constexpr int kAgainTag = 2001;
    static constexpr int kNextTag = 2002;

    CREATABLE(RPGResultAccount);

    /// The three flags say which stars this game won. `praise` is the rating prompt's yes; without
    /// it the prompt never shows.
    RPGResultAccount(int heroId, bool isWin, int stage, int task, int difficulty, GameType gameType,
                     bool newFirst, bool newSecond, bool newThird, NodeCallback praise);
    bool init() override;

    /// Each is passed its button.
    void registClickButtonEventListener(NodeCallback again, NodeCallback menu, NodeCallback next);
    /// Passed the milestone's button, whose tag is a GameHeroOrModeAnimationLayer::LookTag.
    void registerToSeeBtnSpriteClickEndDelegate(NodeCallback callback);
    /// Passed a suggestion's button, whose tag is the view of the main menu to open. The screen
    /// then removes itself.
    void registexitGameGoToGuideEvent(NodeCallback callback);

private:
    void initWinUI();
    void initLoseUI();
    void addBackdrop();
    void addTitle(const std::string& text, int z);
    void flyNewStars();
    void onFlightsOver(const RPGUnlockRewardInfo* milestone);
    void addSuggestions();
    void addDefeatButtons();
    bool isFollowingTaskWon() const;

    ClickableButtonSprite* addButton(const char* row, ResultButtonText text, float halfWidths = 0);
    void popIn(ClickableButtonSprite* button, float wait);
    void popInVictoryButtons(float wait);
    void funcCallSetNodeVisiable(Node* button);
    bool hasNextTask() const;
    bool isPraiseDue() const;

    void restartGame(Node* button) { again_(button); }
    void exitGame(Node* button) { menu_(button); }
    void nextGame(Node* button) { next_(button); }
    void onMinssonInfoToHaveALook(Node* button) { toSee_(button); }
    void onMinssonInfoLayerOKButtonClicked();
    void exitGameGoToGuide(Node* button);

    int starsHeld() const;
    int newStarCount() const;

    bool isWin_;
    int stage_;
    int task_;
    int difficulty_;
    GameType gameType_;
    std::array<bool, 3> isNew_;
    NodeCallback praise_;
    NodeCallback again_;
    NodeCallback menu_;
    NodeCallback next_;
    NodeCallback toSee_;
    NodeCallback goToGuide_;
    WeakRef<StarTrack> track_;
};

} // namespace grumbleton
