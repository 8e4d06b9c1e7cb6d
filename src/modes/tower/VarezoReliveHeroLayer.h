#pragma once

#include <cstdint>

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// The two ways on when every tower hero has fallen: revive them all, or, from a VIP level on,
/// give them up for new ones; each at the diamond price of the floor. It only reports the button
/// pressed; its owner checks the balance, asks the server and closes it.
class VarezoReliveHeroLayer : public DialogLayer {
public:
    static constexpr int kReviveAllTag = 2323;
    static constexpr int kRestructureTag = 4148;

    CREATABLE(VarezoReliveHeroLayer);
    /// `floor` is the player's current floor, from 1.
    explicit VarezoReliveHeroLayer(std::uint8_t floor);
    bool init() override;

    /// Called with the pressed price button, told apart by its tag.
    void registerRelivebtnClickResponseDelegate(NodeCallback pressed) {
        pressed_ = std::move(pressed);
    }

private:
    void createBuyReliveHeroButton(Node* paper, int floorIndex);
    Node* addOffer(Node* paper, Point at, int title, int body, float bodyWidth);
    void addPrice(Node* button, int price);
    void addVipLock(Node* button, int level);
    void onResponsePriceBtnClicked(Node* button);
    void onResponseCloseBtnClicked();

    std::uint8_t floor_;
    NodeCallback pressed_;
};

} // namespace grumbleton
