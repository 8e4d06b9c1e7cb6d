#pragma once

#include <string>
#include <vector>

#include "foundation/scroll/ExtScrollView.h"

namespace grumbleton {

class TouchSprite;

/// A horizontal view, placed by its bottom left corner, that moves by whole pages. It has either
/// two page buttons or a row of page points along its bottom edge.
class PageScrollView : public Layer {
public:
    /// The content holds the pages side by side; its width decides how many there are.
    static PageScrollView* create(Node* content, Size pageSize, int priority, bool swallows);
    /// The caller places the buttons.
    static PageScrollView* createWithLRButton(Node* content, Size pageSize, int priority,
                                              std::string_view leftPicture,
                                              std::string_view rightPicture);
    PageScrollView(Node* content, Size pageSize, int priority, bool swallows);
    bool init() override;

    Node* getContentLayer() const { return scrollView_->getContainer(); }
    ExtScrollView* getScrollView() const { return scrollView_; }
    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    /// A page beyond either end means that end.
    void scrollToPage(int page);
    void scrollToNextPage() { scrollToPage(currentPage_ + 1); }
    /// Whether a drag can turn the page.
    void setTouchEnable(bool enabled);

    /// The view hides and locks its buttons at the first and the last page, also those it is
    /// handed.
    TouchSprite* getLeftButton() const { return leftButton_; }
    TouchSprite* getRightButton() const { return rightButton_; }
    void setLeftButton(TouchSprite* button);
    void setRightButton(TouchSprite* button);
    void setLeftButtonPosition(Point position);
    void setRightButtonPosition(Point position);
    /// A press during a turn only makes its sound.
    void leftButtonClicked(Node* /*sender*/) { turnByButton(-1); }
    void rightButtonClicked(Node* /*sender*/) { turnByButton(1); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addPagePoints();
    TouchSprite* addButton(std::string_view picture, void (PageScrollView::*handler)(Node*));
    void turnByButton(int pages);
    void adjustPageContentView();
    void scrollDidScrolled();

    Size pageSize_;
    bool swallows_;
    Ref<ExtScrollView> scrollView_;
    int pageCount_;
    int currentPage_ = 0;
    bool canTurn_ = true;
    std::vector<Ref<Sprite>> pagePoints_;
    WeakRef<TouchSprite> leftButton_;
    WeakRef<TouchSprite> rightButton_;
};

} // namespace grumbleton
