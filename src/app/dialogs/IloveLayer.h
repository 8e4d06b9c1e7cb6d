#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// Asks the player to rate the game, or to like its page, for a few diamonds. It lies around its
/// position. It only reports a yes: the owner sends the request and then closes it.
class IloveLayer : public Layer {
public:
    enum class Variant { GiveMeAScore, LoveMe };

    /// Brings its own dark veil.
    static IloveLayer* createGiveMeAScore() { return create(Variant::GiveMeAScore); }
    /// Goes over a backdrop of the lobby's top bar.
    static IloveLayer* createLoveMe() { return create(Variant::LoveMe); }

    CREATABLE(IloveLayer);
    explicit IloveLayer(Variant variant) : variant_(variant) {}
    bool init() override;

    /// The callback is passed the popup.
    void registeryesBtnClickedDelegate(NodeCallback yes) { yes_ = std::move(yes); }
    /// Shrinks the popup away and removes it, with the backdrop of a top bar that holds it.
    void playAnimiateWhenCloseCurrentLayer();

    Node* getuiFrame() const { return frame_; }

private:
    void addRewardPanel();
    void addRatingControls();
    void addLikeControls();
    void yesButtonClick() { yes_(this); }
    void removeThisLayerWhenClickCloseButtonCallBack();

    Variant variant_;
    NodeCallback yes_;
    WeakRef<Node> frame_;
    bool closing_ = false;
};

} // namespace grumbleton
