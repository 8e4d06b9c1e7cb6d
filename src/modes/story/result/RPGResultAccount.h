#pragma once

#include <array>

#include "foundation/Engine.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class ClickableButtonSprite;
class RPGSharedMemory;
class StarTrack;

/// The result of a story task, shown once its stars are in the profile. After a win the new stars
/// fly into the star track, which may bring a milestone; after a loss it suggests ways to improve.
/// A task that is not on the map has no stars and no next task.
class RPGResultAccount : public Layer {
public:
    /// The rating prompt, a child, which the owner closes once the server has answered.
    static constexpr int kPraiseTag = 460;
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
    void addTitle(const std::string& text, int z);
    float addStarPlaces();
    void queueFlights(float delay);
    void onFlightsOver();
    void addSuggestions();
    void addDefeatButtons();
    bool isFollowingTaskWon() const;

    ClickableButtonSprite* addButton(const char* row, int text, NodeCallback click);
    void popIn(Node* button, float wait);
    void popInVictoryButtons(float wait);
    void funcCallSetNodeVisiable(Node* button);
    void offerPraise();

    void restartGame(Node* button) { again_(button); }
    void exitGame(Node* button) { menu_(button); }
    void nextGame(Node* button) { next_(button); }
    void onMinssonInfoToHaveALook(Node* button) { toSee_(button); }
    void onMinssonInfoLayerOKButtonClicked();
    void exitGameGoToGuide(Node* button);

    const RPGSharedMemory& map() const;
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
