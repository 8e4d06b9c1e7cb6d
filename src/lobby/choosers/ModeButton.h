#pragma once

#include <string>
#include <string_view>

#include "foundation/Engine.h"

namespace grumbleton {

class GameBtnSpriteEffect;

/// The choosers are dialogs of this priority, and their buttons take one less.
constexpr int kChooserPriority = -10;

/// A large button of a mode chooser, around its position, with the chains, the padlock and the
/// flames that tell whether it is open. It fades with its parent. After creation call one of
/// `lock`, `light` and `unlock`.
class ModeButton : public Node {
public:
    CREATABLE(ModeButton);
    /// `chosen` is passed this node, after the button sound, and only once.
    ModeButton(std::string_view picture, std::string_view name, NodeCallback chosen);

    /// "3/5 heroes": the requirement of a button that opens with heroes.
    static std::string heroRequirement(int needed);

    /// Grey and chained under the red requirement. The padlock hangs `padlockDrop` below their
    /// crossing.
    void lock(std::string_view requirement, float padlockDrop = 0);
    /// Open, with flames behind it.
    void light();
    /// Shakes the chains off and lights the button, which takes about 1.3 s.
    void unlock(float padlockDrop = 0);
    bool isUnlocking() const { return isUnlocking_; }

    /// Particles do not fade with their parent, so a closing chooser puts them out.
    void removeLitParticles();

    GameBtnSpriteEffect* getButton() const;

private:
    void addChains(float padlockDrop);
    void deleteLockSpriteWhenMainMenuLayerBtnSpriteUnlockAnimationEnd();
    void choose();

    NodeCallback chosen_;
    WeakRef<GameBtnSpriteEffect> button_;
    WeakRef<Node> name_;
    WeakRef<Node> firstChain_;
    WeakRef<Node> secondChain_;
    WeakRef<Node> padlock_;
    WeakRef<Node> flames_;
    bool isUnlocking_ = false;
};

/// A chooser's orange title, 200 points wide at most. `anchorX` is 0 for its left end, 1 for its
/// right.
Label* addChooserTitle(Node* parent, std::string_view text, Point position, float anchorX);
/// The "?" button beside it.
Node* addRulesButton(Node* parent, Point position, NodeCallback released);

} // namespace grumbleton
