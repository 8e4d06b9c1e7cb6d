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
/// the column of offers on the right. It knows nothing of what its buttons open; what they show
/// comes from the signs (LobbySign.h) and from the flows, which may draw on the underlay and give
/// a button a figure.
class MainMenuLayer : public Layer {
public:
    CREATABLE(MainMenuLayer);
    MainMenuLayer(const LobbyOpeners& openerOf, const LobbySigns& signOf);

    /// Null for an entry without a button here, and for an offer that is not shown.
    MenuButton* getButton(LobbyEntry entry) const;

    /// The badges that the signs count.
    void updateBadges();
    /// Takes an offer's button away for good, with its sparkle and badge.
    void removeOffer(LobbyEntry entry);
    /// Behind the furniture and above the tavern: for the pictures of a flow.
    Node* getUnderlay() const { return underlay_; }
    /// The armature that a flow has put on one of its buttons. It is hidden while the lobby is
    /// away and plays shortly after it comes back.
    Armature* getFigure(LobbyEntry entry) const;
    /// Null takes the figure away.
    void setFigure(LobbyEntry entry, Armature* figure);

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
                         NodeCallback open, Node* parent = nullptr);
    void playAcedemyCallPracticeHeroArmatureAnimation();

    WeakRef<TavernBackdrop> backdrop_;
    WeakRef<Node> shade_;
    WeakRef<Node> bottomBar_;
    WeakRef<Node> corner_;
    WeakRef<Node> toolbar_;
    WeakRef<Node> underlay_;
    struct Figure {
        LobbyEntry entry;
        WeakRef<Armature> node;
    };

    struct Badge {
        LobbyEntry entry;
        WeakRef<CountBadge> node;
    };

    LobbySigns signOf_;
    std::vector<Button> buttons_;
    std::vector<Badge> badges_;
    std::vector<Figure> figures_;
    struct Sparkle {
        LobbyEntry entry;
        WeakRef<Node> node;
    };
    std::vector<Sparkle> sparkles_;
};

} // namespace grumbleton
