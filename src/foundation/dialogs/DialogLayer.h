#pragma once

#include <optional>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

/// Touch priorities that the whole game agrees on. A popup's own buttons take its priority - 1.
constexpr int kPopupPriority = -129;
constexpr int kCurtainPriority = -131;
constexpr int kClosingBlockerPriority = -500;
constexpr int kPromptPriority = -768;

/// The base of every popup: a transparent, full-screen layer that swallows the touches that reach
/// it. A bare one serves as a touch blocker. A subclass builds its content in `onInitDialog`, or
/// in its own `init` after calling this one.
class DialogLayer : public ColorLayer {
public:
    CREATABLE(DialogLayer);
    explicit DialogLayer(int priority);

    bool init() override;

    /// Items must be pushed before `init` ends.
    void pushMenu(MenuItem* item) { pendingItems_.emplace_back(item); }

    /// True from half a second after the popup appeared, so that the tap that opened it cannot
    /// also close it.
    bool getDelayFlag() const { return mayReact_; }
    void setDelayFlagFalse() { mayReact_ = false; }

    /// Calls `onOutside` for the first touch that begins outside the panel as it is drawn, once
    /// the delay has passed.
    void setOutsideTap(Node* panel, NodeCallback onOutside);

    /// The priority for the popup's own buttons.
    int getButtonPriority() const { return getTouchPriority() - 1; }

    /// The popup close (see `closePopup`), once however often it is called.
    virtual void playAnimiateWhenCloseCurrentLayer();
    bool isClosing() const { return closing_; }

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    virtual bool onInitDialog() { return true; }

    /// The popup close with another sound, or none if that is empty.
    void closeOnce(std::string_view sound);

    /// Ends the popup close.
    virtual void removeThisLayerWhenClickCloseButtonCallBack() { removeFromParent(); }

    /// For a popup with its own idea of "outside": true, once, when the delay has passed and the
    /// touch lies outside the world rectangle.
    bool takeOutsideTouch(const Touch& touch, const Rect& inside);

private:
    void initMenu();
    void setCanReceiveTouch() { mayReact_ = true; }

    WeakRef<Menu> menu_;
    std::vector<Ref<MenuItem>> pendingItems_;
    WeakRef<Node> outsidePanel_;
    NodeCallback onOutside_;
    bool menuTracking_ = false;
    bool mayReact_ = false;
    bool closing_ = false;
};

/// A bare catcher that reports, with a null node, every touch that ends outside a rectangle.
class EventDialogLayer : public DialogLayer {
public:
    CREATABLE(EventDialogLayer);
    using DialogLayer::DialogLayer;

    void regist(NodeCallback callback) { callback_ = std::move(callback); }

    /// In world space. Without one, every touch is reported.
    void setExemptRect(std::optional<Rect> rect) { exempt_ = rect; }

    void onTouchEnded(const Touch& touch) override;

private:
    NodeCallback callback_;
    std::optional<Rect> exempt_;
};

} // namespace grumbleton
