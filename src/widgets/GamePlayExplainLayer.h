#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class ClickableButtonSprite;

/// The width the text at `places[index]` of a page has, the places counted from the middle of a
/// panel that wide: up to the frame, and up to halfway to a neighbour on the same line.
float explanationTextRoom(const std::vector<Point>& places, std::size_t index, float panelWidth);

/// A few illustrated pages about a game mode. Making it records in the settings store that the
/// player has seen them.
class GamePlayExplainLayer : public DialogLayer {
public:
    static constexpr int kPriority = -132;
    static constexpr int kLeftButtonTag = 1000;
    static constexpr int kRightButtonTag = 1001;

    CREATABLE(GamePlayExplainLayer);
    /// `PVPModeSelectRoomType::None` explains the special cards. The last page's button calls
    /// `finish`, passing itself, and leaves the closing to it.
    GamePlayExplainLayer(PVPModeSelectRoomType mode, NodeCallback finish);

    /// The settings key that is true once the mode has been explained; empty for an unknown mode.
    static std::string seenKey(PVPModeSelectRoomType mode);

    /// Lets a touch outside the panel close the popup, and calls the last button "close" in place
    /// of "start". Off at first.
    void setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(bool closes);
    /// Called when the popup has shrunk away, however it was closed: the moment to take away the
    /// backdrop behind it.
    void setOnClosed(NodeCallback callback) { onClosed_ = std::move(callback); }

    void playAnimiateWhenCloseCurrentLayer() override;

protected:
    bool onInitDialog() override;
    void removeThisLayerWhenClickCloseButtonCallBack() override;

private:
    ClickableButtonSprite* addPageButton(float x, int text, int tag);
    void showDetailGamePlayExplainRaidersLabelInfo();
    void onResponseLeftPageSpriteClickedEnd();
    void onResponseRightPageSpriteClickedEnd();
    void offerNextPage();
    void offerFinish();
    void setCanGoBack(bool possible);

    PVPModeSelectRoomType mode_;
    NodeCallback finish_;
    NodeCallback onClosed_;
    bool closesOnOutsideTap_ = false;
    std::vector<DataRow> pages_;
    std::size_t pageIndex_ = 0;
    WeakRef<Node> panel_;
    WeakRef<Node> page_;
    WeakRef<ClickableButtonSprite> leftButton_;
    WeakRef<ClickableButtonSprite> rightButton_;
};

} // namespace grumbleton
