#pragma once

#include <vector>

#include "base/ArrayList.h"
#include "lobby/LobbyEntry.h"
#include "lobby/LobbySign.h"
#include "model/ProgressionRecords.h"

namespace grumbleton {

class CountBadge;
class MenuButton;
class TavernBackdrop;
class ToolbarButton;

/// What lies under the lobby's top bar: the tavern, the bottom toolbar, the academy's corner and
/// the column of offers on the right. It knows nothing of what its buttons open.
class MainMenuLayer : public Layer {
public:
    static constexpr int kAcademyFigureTag = 20;

    CREATABLE(MainMenuLayer);
    MainMenuLayer(const LobbyOpeners& openerOf, const LobbySigns& signOf);

    /// Null for an entry without a button here, and for an offer that is not shown.
    MenuButton* getButton(LobbyEntry entry) const;

    /// The badges that the signs count, and the daily sign-in's mark.
    void updateBadges();
    /// The heroes who are at the academy, or else the figure that calls for one.
    void updateAcademyHeroPracticeStatus();

    /// From now on one of the toolbar's icons moves every few seconds.
    void playToolBarAllButtonNormalAnimation();
    /// Starts or stops the sparkles and the academy's figure.
    void setButtonArmatureUnVisibleWhenLeaveCurrentUI(bool entering);

    // What the scene moves when the lobby comes and goes.
    const std::vector<Node*>& getMainLayerBackSpriteArr() const;
    Node* getMainmenuLayerBackGraySprite() const { return shade_; }
    Node* getMainMenuLayerBottomToolBarSprite() const { return bottomBar_; }
    Node* getLeftBottomBacksprite() const { return corner_; }
    Node* getRightBottomButtonBackLayer() const { return toolbar_; }

private:
    struct Button {
        LobbyEntry entry;
        WeakRef<MenuButton> node;
    };

    void createRightBottomBtn(const LobbyOpeners& openerOf);
    void createAcademyMenualButton(const LobbyOpeners& openerOf);
    void createOfferColumn(const LobbyOpeners& openerOf);
    void addBadges();
    MenuButton* addOffer(LobbyEntry entry, std::string_view picture, std::string_view caption,
                         NodeCallback open);
    void playAcedemyCallPracticeHeroArmatureAnimation();
    Armature* academyFigure() const;

    WeakRef<TavernBackdrop> backdrop_;
    WeakRef<Node> shade_;
    WeakRef<Node> bottomBar_;
    WeakRef<Node> corner_;
    WeakRef<Node> toolbar_;
    WeakRef<Node> practisingHeroes_;
    WeakRef<Node> signInMark_;
    struct Badge {
        LobbyEntry entry;
        WeakRef<CountBadge> node;
    };

    LobbySigns signOf_;
    std::vector<Button> buttons_;
    std::vector<Badge> badges_;
    std::vector<WeakRef<Node>> sparkles_;
};

} // namespace grumbleton
