#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "foundation/dialogs/DialogLayer.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {

class Asynchronous3V3FightRecordLayer;
class Asynchronous3V3FightSingleRecordSprite;
class Asynchronous3V3HeroCardSprite;
class Asynchronous3V3HeroSelectLayer;
class Asynchronous3V3OpponentPanel;
class Asynchronous3V3OpponentTeamRow;
class Asynchronous3V3OwnTeamRow;
class Asynchronous3V3SearchButton;
class Asynchronous3V3ShieldInfoLayer;
class ExLabelBMFont;
class GameBtnSpriteEffect;
class GameSpecifiedCardBtnInfoLayer;
class MoneyShowLayer;
class ZoomInOutButtonSprite;
class ZoomInOutPlusLabelButtonSprite;

/// The 3v3 mode's screen: the opponent's heroes above, the player's defence team below, the
/// search and fight-record buttons, the shield, the player's and the opponent's plates, the
/// season's countdown and the start (or revenge) button. It asks the server nothing: each button
/// raises its entry of the click map, and the lobby calls the refresh operations below once the
/// server has answered.
class GameAsynchronous3V3InfoLayer : public DialogLayer {
public:
    static constexpr int kPriority = -8;
    static constexpr int kButtonPriority = -9;
    static constexpr int kBackdropTag = 2323;
    static constexpr int kOwnPortraitTag = 11;
    static constexpr int kPlayerTipTag = 100;
    static constexpr int kSeasonBlockerTag = 4131;
    static constexpr std::uint32_t kAttackShieldSeconds = 8 * 3600;

    /// The buttons, as keys of the click map.
    enum Click {
        kReturn = 0,
        kSearch = 1,
        kStart = 2,
        kFightRecords = 3,
        kRevenge = 4,
        kBuyShield = 5,
        kSpecialCards = 6,
        kManual = 7,
        kSaveTeam = 8,
        kMoney = 9,
        kSpecialCardTip = 10,
        kHelp = 11,
    };
    using ClickMap = std::map<int, NodeCallback>;

    static GameAsynchronous3V3InfoLayer* create(const Game3V3ModeSelfPlayerInfo& record) {
        return make<GameAsynchronous3V3InfoLayer>(record);
    }
    explicit GameAsynchronous3V3InfoLayer(Game3V3ModeSelfPlayerInfo record);
    ~GameAsynchronous3V3InfoLayer() override;

    void registerGameAsynchronous3V3InfoLayerClickResponseDelegate(ClickMap clicks) {
        clicks_ = std::move(clicks);
    }

    // What the lobby reads.

    /// The record with the screen's current values; its team is the one last confirmed.
    Game3V3ModeSelfPlayerInfo getCurrentGame3V3ModeSelfPlayerInfo() const;
    /// Stores every field; the display is not refreshed.
    void setCurrentGame3V3ModeSelfPlayerInfo(const Game3V3ModeSelfPlayerInfo& record);
    const Game3V3ModeCounterpartPlayerInfo& getCurrentGame3V3ModeCounterpartPlayerInfo() const {
        return opponent_;
    }
    /// The first entry of that slot of the saved team (own) or of the opponent's; an empty one
    /// when there is none.
    Game3V3ModeSingleHeroInfo getGame3V3ModeSingleHeroInfoBySpecifiedHeroSlotID(std::uint8_t slot,
                                                                                bool own) const;
    /// The three own cards' entries, in card order.
    ArrayList<Game3V3ModeSingleHeroInfo> getSelfHeroCardEntries() const;
    bool getMarkCurrentWhetherIsRevengeFlag() const { return isRevenge_; }
    Asynchronous3V3FightSingleRecordSprite* getCurrentAsynchronous3V3FightSingleRecordSprite()
        const {
        return revengeRow_.get();
    }
    std::uint16_t getGameAsynchronous3V3ShildID() const { return shieldID_; }
    ZoomInOutPlusLabelButtonSprite* getStartFightBtnSprite() const;
    ZoomInOutPlusLabelButtonSprite* getFightRecordBtnSprite() const { return recordButton_.get(); }
    Node* getCounterpartPlayerCreditAndGameRewardInfoBackgroundNode() const;
    GameSpecifiedCardBtnInfoLayer* getCurrentGameSpecifiedCardBtnInfoLayer() const {
        return specialCards_.get();
    }
    Asynchronous3V3OwnTeamRow* ownRow() const { return ownRow_.get(); }
    Asynchronous3V3OpponentTeamRow* opponentRow() const { return opponentRow_.get(); }
    Asynchronous3V3SearchButton* searchButton() const { return searchButton_.get(); }
    Asynchronous3V3HeroSelectLayer* heroSelection() const { return selection_.get(); }
    Asynchronous3V3FightRecordLayer* fightRecords() const { return records_.get(); }
    Asynchronous3V3ShieldInfoLayer* shieldDialog() const { return shieldDialog_.get(); }
    ExLabelBMFont* shieldLabel() const { return shieldLabel_.get(); }
    Sprite* shieldIcon() const { return shieldIcon_.get(); }
    ExLabelBMFont* creditLabel() const { return creditLabel_.get(); }
    ExLabelBMFont* seasonLabel() const { return seasonLabel_.get(); }

    // What the lobby calls.

    void updateGoldAndDiamondNumberOnGameAsynchronous3V3InfoLayer(std::uint32_t gold,
                                                                  std::uint32_t diamonds);
    /// One step of the shield's countdown; the lobby calls it every second.
    void showCurrentPlayerShiedSuplyTimeInfoLabel();
    /// Takes the seconds spent away off the shield, or, after an attack, sets the attack's shield.
    void updateShiedSuplyTimeInfoLabelWhenComeBackMainMenuScene(std::int64_t seconds,
                                                                bool attacked);
    void handleAsynchronous3V3ModeShieldBuySucceedEvent();
    void showAsynchronous3V3FightRecordLayer(ArrayList<Game3V3ModeSinglFightRecordInfo> defences,
                                             ArrayList<Game3V3ModeSinglFightRecordInfo> attacks);
    /// There is no energy counter on this screen; safe to call at any time.
    void updateAsynchronous3V3GameEnergyTimesLabel() {}
    void updateCurrentPlayerCreditInfoAndWinGotGoldInfo();
    void showSearchOpponentSurplusTimesInfoLabel();
    /// Shows the saved team again, which undoes a change that was not saved.
    void updateAsynchronous3V3GameHeroSlotStatus();
    void updateLocalHeroConfigInfoWhenHeroSelectSucceed();
    void showSearchNewOpponentAnimation();
    void stopSearchNewOpponentAnimation();
    void updateCounterpartHeroConfigurationInfoWhenFindNewOpponent(
        const Game3V3ModeCounterpartPlayerInfo& opponent);
    void showAsynchronous3V3ModeStartFightBtnDefaultStatus();
    /// Plays the movements in turn on the backdrop's armature, with that movement callback.
    void showGameAsynchronous3V3InfoLayerArmature(std::vector<std::string> movements,
                                                  MovementCallback callback = {});
    Armature* backdropArmature() const { return backdrop_.get(); }
    /// Empties the opponent plate, as a failed start does.
    void clearOpponentPlate();
    void fadeStartButtonOut();
    void setFightRecordBadgeVisible(bool visible);

    /// The defence-team change of the own card at that index, as the selection's join does.
    void chooseHero(int cardIndex, std::uint16_t heroID, std::uint16_t rageSkillID);

private:
    bool onInitDialog() override;
    void raise(int key, Node* node = nullptr);

    // The shell (GameAsynchronous3V3InfoLayer.cpp).
    void addFrame();
    void addSeason();
    void addSpecialCards();
    void addButtons();
    void showCurrentPlayerCreditShildSurplusTimeInfo();
    void addShieldPanel(Node* info);
    void addProfilePanel(Node* info);
    void addChestAndActivity();
    void showAsynchronous3V3ShieldInfoLayer();
    void onResponseAsynchronous3V3ShieldInfoLayerBuyBtnClickedEnd(Node* dialog);
    void onResponseAsynchronous3V3FightRecordItemRevengeBtnClickedEnd(Node* row);
    void closeFightRecords();
    void onResponseReturnBtnClickedEnd();
    void showPlayerGameAsynchronous3V3NewSeasonPromptInfo();
    void show3v3PlayerGameInfoTips(Node* frame);
    void remove3v3PlayerInfoTips();
    void showChestTip();
    void showActivityTip();
    void pushBackdrop();
    void popBackdrop();

    // The heroes (GameAsynchronous3V3InfoLayerTeams.cpp).
    void addRows();
    void onResponseAsynchronous3V3HeroCardSpriteClickedBegin(Node* card);
    void onResponseAsynchronous3V3HeroCardSpriteClickedEnd(Node* card);
    void onResponseAsynchronous3V3HeroSlotSelectHeroBtnSpriteClickedBegin(Node* card);
    void liftCard(Asynchronous3V3HeroCardSprite* card, bool filled);
    void onResponseAsynchronous3V3HeroSelectLayerJoinBtnClickedEnd(Node* selection);
    void onResponseAsynchronous3V3HeroSelectLayerCloseBtnClickedEnd(Node* selection);
    void putCardBack(std::uint16_t heroID, std::uint16_t rageSkillID);
    void updateCurrentHeroDisplayInfo(int cardIndex, std::uint16_t heroID,
                                      std::uint16_t rageSkillID);
    void judgeSearchOpponentBtnSpriteWhetherCanTouch();
    void showStartButton();
    int ownCardIndex(const Node* card) const;

    Game3V3ModeSelfPlayerInfo record_;
    Game3V3ModeCounterpartPlayerInfo opponent_;
    bool isRevenge_ = false;
    std::uint16_t shieldID_ = 0;
    ClickMap clicks_;
    std::set<std::string> loadedArmatures_;

    WeakRef<Node> info_;
    WeakRef<Sprite> season_;
    WeakRef<ExLabelBMFont> seasonLabel_;
    WeakRef<GameSpecifiedCardBtnInfoLayer> specialCards_;
    WeakRef<Node> buttons_;
    WeakRef<MoneyShowLayer> money_;
    WeakRef<ZoomInOutButtonSprite> shieldPanel_;
    WeakRef<ExLabelBMFont> shieldLabel_;
    WeakRef<Sprite> shieldIcon_;
    WeakRef<ExLabelBMFont> creditLabel_;
    WeakRef<GameBtnSpriteEffect> chest_;
    WeakRef<Node> chestParticles_;
    WeakRef<Node> chestTip_;
    WeakRef<Node> activityParticles_;
    WeakRef<Node> activityTip_;
    WeakRef<ZoomInOutPlusLabelButtonSprite> recordButton_;
    WeakRef<Asynchronous3V3SearchButton> searchButton_;
    WeakRef<Asynchronous3V3OwnTeamRow> ownRow_;
    WeakRef<Asynchronous3V3OpponentTeamRow> opponentRow_;
    WeakRef<Asynchronous3V3OpponentPanel> opponentPanel_;
    WeakRef<ZoomInOutPlusLabelButtonSprite> startButton_;
    WeakRef<ExLabelBMFont> startLabel_;
    WeakRef<Armature> backdrop_;
    WeakRef<Armature> buttonSwitch_;
    WeakRef<Node> heroTip_;
    WeakRef<Asynchronous3V3HeroCardSprite> currentCard_;
    Point cardPlace_;
    WeakRef<Sprite> selectionBackdrop_;
    WeakRef<Asynchronous3V3HeroSelectLayer> selection_;
    WeakRef<Asynchronous3V3FightRecordLayer> records_;
    WeakRef<Asynchronous3V3FightSingleRecordSprite> revengeRow_;
    WeakRef<Asynchronous3V3ShieldInfoLayer> shieldDialog_;
    std::vector<WeakRef<Node>> backdrops_;
};

} // namespace grumbleton
