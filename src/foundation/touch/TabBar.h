#pragma once

#include <string_view>
#include <vector>

#include "foundation/touch/ClickableButtonSprite.h"

namespace grumbleton {

/// A dialog's row of tabs, of which one is selected. The tabs are the dialog's own children, so
/// that it can place them and hang badges on them; the dialog keeps the bar as a member.
class TabBar : public Trackable {
public:
    /// Called with the tag of a tab as the finger comes down on it, after the selection sound.
    void setOnSelect(Callback<int> callback) { onSelect_ = std::move(callback); }

    /// Adds an unselected tab.
    ClickableButtonSprite* addTab(Node* parent, std::string_view title, Point position,
                                  int priority, int tag, int z = 0);

    /// Keeps that tab's caption right of `inset` points from its left edge, where a badge hangs: a
    /// caption that would reach under the badge moves right, and shrinks to the room that is left.
    void keepClearOfLeft(const Node* tab, float inset);

    /// Draws that tab as the selected one, which takes no touches. Calls nobody.
    void select(int tag);
    int getSelectedTag() const { return selectedTag_; }

private:
    struct Tab {
        WeakRef<ClickableButtonSprite> button;
        float inset = 0;
    };
    void draw(const Tab& tab, bool selected) const;

    std::vector<Tab> tabs_;
    Callback<int> onSelect_;
    int selectedTag_ = kNoTag;
};

} // namespace grumbleton
