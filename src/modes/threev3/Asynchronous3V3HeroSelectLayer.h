#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

class ClickableButtonSprite;
class GameUiTip;
class PvC3v3HeroCardSprite;
class RageAbilityIcon;

/// The choice of a hero for one slot of the 3v3 defence team: a carousel of every hero the player
/// may field, bought ones first, that slides to the card it is flung or tapped towards; the tip of
/// the centred hero; its rage skills to choose from; a join and a return button. It only reports
/// the choice; its opener applies it and closes it.
class Asynchronous3V3HeroSelectLayer : public DialogLayer {
public:
    static constexpr int kPriority = -11;
    static constexpr int kHighlightTag = 101;
    static constexpr int kRageTipTag = 1234;
    static constexpr float kStartSpeed = 80;

    /// `heroID` is the slot's hero, 0 for an empty slot; `teamHeroIDs` those of the other slots.
    static Asynchronous3V3HeroSelectLayer* create(std::uint16_t heroID,
                                                  ArrayList<std::uint16_t> teamHeroIDs) {
        return make<Asynchronous3V3HeroSelectLayer>(heroID, std::move(teamHeroIDs));
    }
    Asynchronous3V3HeroSelectLayer(std::uint16_t heroID, ArrayList<std::uint16_t> teamHeroIDs)
        : DialogLayer(kPriority), heroID_(heroID), team_(std::move(teamHeroIDs)) {}
    ~Asynchronous3V3HeroSelectLayer() override;

    /// Each is called with the layer.
    void ButtonEventListener(NodeCallback join) { join_ = std::move(join); }
    void ReturnButtonEventListener(NodeCallback back) { back_ = std::move(back); }

    std::uint16_t getSelectHeroId() const { return selectedHero_; }
    std::uint16_t getSelectRageId() const { return selectedRage_; }
    std::uint16_t getSelectHeroLevel() const { return selectedLevel_; }

    /// The carousel's cards, in order; the index of the centred one.
    const ArrayList<PvC3v3HeroCardSprite*>& cards() const { return cards_; }
    int currentIndex() const { return current_; }
    bool isSliding() const { return isSliding_; }
    float speed() const { return speed_; }
    const ArrayList<RageAbilityIcon*>& rageIcons() const { return rageIcons_; }
    ClickableButtonSprite* joinButton() const { return joinButton_.get(); }

    /// The heroes the carousel lists, bought ones first.
    static ArrayList<std::uint16_t> listedHeroes();

    /// Slides the carousel until that card is centred, then selects it.
    void MoevHeroToTargetIndex(int index);

private:
    bool onInitDialog() override;
    void MoevHeroToTargetHeroId(std::uint16_t heroID);
    void MoevHeroToX();
    void updateHandCardMove();

    void funcHandCardTouch(Node* card);
    void funcHandCardDrag(Node* card);
    void funcHandCardRelease(Node* card);
    void onRespnse3V3HeroCardSpriteFirstClickedEnd(PvC3v3HeroCardSprite* card);

    void addPanel();
    void addRageIcons(std::uint16_t heroID, std::uint8_t level);
    void rageAbilityClickTouched(Node* icon);
    void rageAbilityTouched(Node* icon);
    void chooseRage(RageAbilityIcon* icon);
    void setJoinable(bool joinable);

    std::uint16_t heroID_;
    ArrayList<std::uint16_t> team_;
    std::uint16_t selectedHero_ = 0;
    std::uint16_t selectedRage_ = 0;
    std::uint16_t selectedLevel_ = 0;
    NodeCallback join_;
    NodeCallback back_;

    ArrayList<PvC3v3HeroCardSprite*> cards_;
    int current_ = 0;
    float offset_ = 0;
    float velocity_ = 0;
    float speed_ = kStartSpeed;
    float remaining_ = 0;
    float targetOffset_ = 0;
    bool isDragged_ = false;
    bool isSliding_ = false;

    WeakRef<Node> panel_;
    WeakRef<GameUiTip> heroTip_;
    WeakRef<ClickableButtonSprite> joinButton_;
    WeakRef<Sprite> highlight_;
    ArrayList<RageAbilityIcon*> rageIcons_;
    WeakRef<Node> sparkle_;
};

} // namespace grumbleton
