#pragma once

#include <string>
#include <string_view>

#include "data/StoryTable.h"
#include "data/TextList.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/LobbySign.h"

namespace grumbleton {

/// The touch priority of the bars and banners that keep touches from the carousel.
constexpr int kFurniturePriority = 1;

/// Adds a bar whose picture is as high as the window, and a strip that takes the touches between
/// `bottom` and `bottom + height`. Returns the picture.
Sprite* addBar(Node* parent, std::string_view picture, int z, float bottom, float height);

/// A button of the lobby. It either opens something, or is locked and says why while it is held.
class MenuButton : public ZoomInOutLabelAddSwichButtonFrameSprite {
public:
    CREATABLE(MenuButton);
    MenuButton(std::string_view picture, std::string_view caption, bool hasBadge, int priority);

    /// A release plays the sound, if any, and calls `open`. An empty `open` locks the button.
    void connect(NodeCallback open, std::string_view sound = {});
    /// The same under the sign's lock rule: an entry that is offered but locked shows the sign's
    /// padlock tip.
    void connect(NodeCallback open, const LobbySign& sign);
    /// Locks the button until the story's stars reach those that `mode` needs.
    void lockUntil(RPGUnlockGameModeEnum mode, const TextList& explanation);

    /// Puts the caption `drop` points under the middle, fitted to `width` points if it is wider:
    /// its letters narrow, and only then shrink. With more `lines` than one, a caption of several
    /// words that would shrink much wraps instead; its further lines rise over the picture from
    /// the foot of the first.
    void placeCaption(float scale, float drop, float width = 116, int lines = 1);
    void onExit() override;

protected:
    virtual void showLocked();

private:
    void lock(Callback<> showTip);
    void showTip(Node* tip);
    void hideTip();

    std::string caption_;
    WeakRef<Node> tip_;
};

/// A button of the bottom bar, whose face is an armature with the movements "normal", "normal_2",
/// "click" and "lock_ck".
class ToolbarButton : public MenuButton {
public:
    static constexpr int kIconTag = 10;

    CREATABLE(ToolbarButton);
    /// `size` is that of its touch area.
    ToolbarButton(std::string_view picture, Size size, std::string_view caption,
                  std::string_view icon, bool hasBadge = false);

    Armature* getIcon() const { return icon_; }
    void fidget() { icon_->playWithNames({"normal_2", "normal"}); }

protected:
    void showLocked() override;

private:
    void begainClickButtonEvent() { icon_->play("click"); }
    void endClickButtonEvent() { icon_->play("normal"); }

    WeakRef<Armature> icon_;
};

} // namespace grumbleton
