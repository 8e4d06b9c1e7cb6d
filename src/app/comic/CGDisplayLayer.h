#pragma once

#include <string>

#include "app/comic/ComicScript.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// The opening comic. Its pages turn by themselves; after the last a tap closes it. Before that a
/// tap shows the skip hint, and a tap on the hint skips. It takes over the music, and leaves
/// silence behind.
class CGDisplayLayer : public DialogLayer {
public:
    static constexpr int kSkipHintTag = 1;
    static constexpr int kContinueHintTag = 2;

    CREATABLE(CGDisplayLayer);
    explicit CGDisplayLayer(ComicScript script = ComicScript::load());
    bool init() override;

    /// Called once, with the comic, which the owner then removes.
    void registCloseCurrentLayerDelegate(NodeCallback closed) { closed_ = std::move(closed); }
    void closeCurrentLayer();

    /// Holds the panels of the page in front.
    Node* getCurrentDisplayLayer() const { return panels_; }

    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;

private:
    void showBackSprite();
    void nextPage();
    /// Brings in a panel of the page in front after its delay, and then the next.
    void showCGView(std::size_t index);
    void startPanel(const ComicPanel& panel);
    void autoPlayCGAnimate();
    void onFrameEvent(Armature* armature, const std::string& event);

    Node* addHint(int entry, int tag);
    void touchScreenSkipCGTip();
    void showTouchContinueTip();

    ComicScript script_;
    NodeCallback closed_;
    WeakRef<Node> panels_;
    std::size_t page_ = 0;
};

} // namespace grumbleton
