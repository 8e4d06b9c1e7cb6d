#pragma once

#include <array>
#include <cstdint>

#include "data/HeroLevelTable.h"
#include "foundation/touch/ClickableButtonSprite.h"

namespace grumbleton {

class HeroCardInfo;

/// A rage skill, its enhanced form or an enhanced card that a hero gains at some level. Holding the
/// row explains it.
class GameHeroLevelInfoSprite : public TouchSprite {
public:
    static constexpr int kPriority = -12;

    CREATABLE(GameHeroLevelInfoSprite);
    /// A row whose level is not `reached` is dimmed.
    GameHeroLevelInfoSprite(GameSingleHeroSingleLevelUnlockInfo unlock, bool reached);
    bool init() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { removeAndForget(tip_); }
    void onExit() override;

private:
    Node* createTip() const;

    GameSingleHeroSingleLevelUnlockInfo unlock_;
    bool reached_;
    WeakRef<Node> tip_;
};

/// A hero's page with two tabs: the skills, and what the levels bring. An unknown hero gives an
/// empty layer.
class GameHeroAtlasInfoLayer : public Layer {
public:
    CREATABLE(GameHeroAtlasInfoLayer);
    explicit GameHeroAtlasInfoLayer(std::uint16_t heroId) : heroId_(heroId) {}
    bool init() override;

    /// Called with the page when it has closed.
    void registerHeroCardIfCanTouchCallEvent(NodeCallback callback) {
        onClosed_ = std::move(callback);
    }
    void CloseLayer();

private:
    struct Tab {
        WeakRef<ClickableButtonSprite> button;
        /// Kept while another tab is shown.
        Ref<Node> content;
    };

    Tab addTab(const std::string& title, float x, Node* content);
    void onResponseGameHeroTabBtnClickedEvent(Node* pressed);
    void removeThisLayerWhenClickCloseButtonCallBack();

    std::uint16_t heroId_;
    NodeCallback onClosed_;
    WeakRef<Node> container_;
    std::array<Tab, 2> tabs_;
};

} // namespace grumbleton
