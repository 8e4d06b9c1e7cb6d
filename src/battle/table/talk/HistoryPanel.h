#pragma once

#include <string_view>

#include "foundation/Engine.h"

namespace grumbleton {

class ColorLabelBMFont;
class ColorLabelLayer;
class VerticalScrollView;
class ZoomInOutButtonSprite;

/// Everything that has happened in the battle, newest at the bottom. Lines are never removed.
class CardPlayHistoryLayer : public Layer {
public:
    CREATABLE(CardPlayHistoryLayer);
    explicit CardPlayHistoryLayer(Size size) : size_(size) {}
    bool init() override;

    void addHistoryLog(ColorLabelBMFont* label);
    void addHistoryLog(std::string_view text);

    /// Hides the lines that are scrolled out of view, as a long battle has thousands.
    void update(float seconds) override;

private:
    void append(ColorLabelBMFont* label, float scale);

    Size size_;
    ColorLabelLayer* lines_ = nullptr;
    VerticalScrollView* scrollView_ = nullptr;
};

/// The history, folded away beyond the left edge of the window, with its tab and the video tab.
class GameChatAndHistoryLayer : public Layer {
public:
    CREATABLE(GameChatAndHistoryLayer);
    /// Without `onVideo` there is no video tab.
    explicit GameChatAndHistoryLayer(NodeCallback onVideo) : onVideo_(std::move(onVideo)) {}
    bool init() override;

    CardPlayHistoryLayer* getPlayHistoryLayer() const { return history_; }
    bool getIsShowing() const { return showing_; }
    /// Shows and enables the tabs, or hides them.
    void setIsCanTouch(bool canTouch);
    /// Slides the panel out, or back in.
    void indentButtonClicked();

private:
    ZoomInOutButtonSprite* addTab(std::string_view picture, float heightsFromTop, int tag,
                                  int buttonTag);
    void updateTabs();

    NodeCallback onVideo_;
    CardPlayHistoryLayer* history_ = nullptr;
    ZoomInOutButtonSprite* historyButton_ = nullptr;
    ZoomInOutButtonSprite* videoButton_ = nullptr;
    bool showing_ = false;
    bool canTouch_ = true;
};

} // namespace grumbleton
