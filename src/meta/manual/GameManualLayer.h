#pragma once

#include <cstdint>
#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class ClickableButtonSprite;
class ExLabelBMFont;
class GameBtnSpriteEffect;
class GameManualSingleHeroInfoLayer;
class GeneralCardImageLayer;
class GeneralCardInfo;
class GeneralCardSprite;
class HeroCardImageLayer;
class HeroCardSkinSprite;
class ManualSceneHeroCardSprite;
class MoneyShowLayer;
class ScrollViewBox;

/// The manual: the hero gallery or the card gallery with the page of one card, a currency bar, a
/// return button and a rules button. A hero tile opens the hero's page inside it. It decides
/// nothing about purchases: every button ends in a callback of its owner, which then calls the
/// update operations.
class GameManualLayer : public DialogLayer {
public:
    static constexpr int kPriority = -20;
    static constexpr int kControlPriority = -21;
    static constexpr int kHeroTabTag = 1003;
    static constexpr int kCardTabTag = 1004;
    static constexpr int kGuideTag = 1012;
    static constexpr int kDescriptionTag = 7001;
    static constexpr int kLeftCardTag = 6015;
    static constexpr int kRightCardTag = 6016;
    static constexpr int kNormalTabTag = 6013;
    static constexpr int kEnhancedTabTag = 6014;
    static constexpr int kEnhancePlateTag = 6012;

    enum class TabKind { Hero = 0, Cards = 1, Rage = 2, Rules = 3 };

    /// The owner's operations. Each is passed the node that the Part names; a missing one is
    /// skipped.
    struct Callbacks {
        NodeCallback tabClicked;      ///< Passed the dialog; `getClickedButtonType` tells which.
        NodeCallback heroTileClicked; ///< Passed the dialog.
        NodeCallback cardTileClicked; ///< Passed the dialog.
        NodeCallback buy;             ///< A hero (the page) or a skin (the dialog).
        NodeCallback setDefaultSkin;  ///< Passed the skin tile.
        NodeCallback talentBuy;       ///< Passed the page.
        NodeCallback rulesVideo;      ///< Passed the video button.
        NodeCallback close;           ///< Passed the dialog.
        NodeCallback shop;            ///< Passed the tapped counter's button.
        NodeCallback rulesOpened;     ///< Passed the rule menu that the rules button opened.
    };

    CREATABLE(GameManualLayer);
    GameManualLayer();
    ~GameManualLayer() override;
    bool init() override;

    void registerCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

    TabKind getClickedButtonType() const { return clickedTab_; }
    void setClickedButtonType(TabKind kind) { clickedTab_ = kind; }
    void initHeroButtonInterface();
    void initCardsButtonInterface();

    // The hero page.
    void showGameManualSingleHeroInfoLayer(std::uint16_t heroId);
    GameManualSingleHeroInfoLayer* getGameManualSingleHeroInfoLayer() const { return page_.get(); }
    void onResponseGameManualSingleHeroInfoLayerReturnBtnClicked();
    void onResponseHeroInfoBtnSpriteClickedEndEvent();

    ManualSceneHeroCardSprite* getCurrentHeroCardSprite() const { return currentHeroTile_.get(); }
    /// What tapping that hero's tile does; nothing for a hero without a tile.
    void pressHeroTile(std::uint16_t heroId);
    HeroCardSkinSprite* getCurrentHeroCardSkinSprite() const { return currentSkinTile_.get(); }
    GeneralCardSprite* getCurrentGeneralCardSprite() const { return currentCardTile_.get(); }
    HeroCardImageLayer* getHeroCardImageContentLayer() const { return heroGallery_.get(); }
    GeneralCardImageLayer* getGeneralCardImageContentLayer() const { return cardGallery_.get(); }
    MoneyShowLayer* getPlayerMoneyLayer() const { return moneyBar_.get(); }
    PlayerBoughtType getCurrentPlayerBoughtType() const { return boughtType_; }
    GameBtnSpriteEffect* returnButton() const { return returnButton_.get(); }
    ClickableButtonSprite* tab(TabKind kind) const;
    Node* rulesButton() const { return rulesButton_.get(); }
    const std::vector<WeakRef<Node>>& cardPage() const { return cardPage_; }

    void updateCurrentHeroCardSpriteWhenVIPLevelUpUnlockHeroBuyAbility(std::uint16_t heroId);
    /// A VIP grade has unlocked heroes: the gallery is made again, and the hero that was selected
    /// stays selected on its new tile.
    void updateHeroGalleryWhenVIPLevelUp();

    // After a purchase.
    void updateHeroCardImageLayer();
    void createParticleSystemWithWithHeroCardBoughtSucceed(bool rebuild);
    void updateGoldAndDiamondNumberOnGameManualLayer(int lordship, int gold, int diamonds);
    void updateCurrentGetHeroLabel();

    // The card tab.
    void updateCurrentDispalyGeneralCardImage(const GeneralCardInfo& card);
    void showPossibleEnhancedGeneralCardDescribeInfo(const GeneralCardInfo& card);
    void showCanNotEnhancedGeneralCardDescribeInfo(const GeneralCardInfo& card);
    void onResponseNormalGeneralCardTabBtnClickedEvent();
    void onResponseEnhanceGeneralCardTabBtnClickedEvent();
    bool showsEnhancedDescription() const { return enhancedShown_; }
    bool showsEnhanceTip() const { return tip_.get() != nullptr; }

    void closeCurrentLayerFromParent();
    void playAnimiateWhenCloseCurrentLayer() override;

private:
    void drawPrincipalBackground();
    /// Shows or hides what stands beyond the frame of a hero's page, where the page's dimming
    /// alone would let it show through.
    void showFurnitureBesidePage(bool shown);
    void clearContent();
    void OnBnClickedBeginButton(Node* tab);
    void clickedHeroCardSpriteResponseOnGameManualLayer(Node* tile);
    void clickedGeneralCardSpriteResponseOnGameManualLayer(Node* tile);
    void onResponseInstructionalVideoPlayBtnClickedEndOnGameManualLayer();
    void onTabOfDescription(Node* tab);
    void onReponseCardClickEvent(Node* card);
    void fillDescription(bool enhanced);
    void addDescription(const GeneralCardInfo& card, float y);
    template <class T>
    T* keepOnPage(T* node) {
        cardPage_.emplace_back(node);
        return node;
    }
    void clearCardPage();
    void showTip();
    void hideTip();
    void forward(const NodeCallback& callback, Node* node) const;

    Callbacks callbacks_;
    TabKind clickedTab_ = TabKind::Hero;
    PlayerBoughtType boughtType_ = PlayerBoughtType::None;
    WeakRef<ManualSceneHeroCardSprite> currentHeroTile_;
    WeakRef<HeroCardSkinSprite> currentSkinTile_;
    WeakRef<GeneralCardSprite> currentCardTile_;
    WeakRef<GameManualSingleHeroInfoLayer> page_;
    WeakRef<GameBtnSpriteEffect> returnButton_;
    WeakRef<Node> rulesButton_;
    WeakRef<Node> currencyPlate_;
    WeakRef<MoneyShowLayer> moneyBar_;
    WeakRef<HeroCardImageLayer> heroGallery_;
    WeakRef<GeneralCardImageLayer> cardGallery_;
    WeakRef<ExLabelBMFont> heroCount_;
    WeakRef<ExLabelBMFont> averageLevel_;
    std::vector<WeakRef<Node>> cardPage_;
    WeakRef<Node> tip_;
    bool enhancedShown_ = false;
};

} // namespace grumbleton
