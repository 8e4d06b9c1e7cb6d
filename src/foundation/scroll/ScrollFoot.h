#pragma once

#include <string_view>

#include "foundation/Engine.h"

namespace grumbleton {

/// Lays a picture over the foot of a scroll view's window while more of its content lies below, so
/// that a line cut by the window's edge fades into the ground: the picture is a gradient of that
/// ground, opaque at its foot, and it fades away as the end comes into sight. The foot stands
/// beside the view, in the view's parent, at the view's place, scale and width, and listens to its
/// scrolling, so the view takes no other listener. A head picture, when one is named, does the same
/// at the window's top, turned upside down, while content lies above.
class ScrollFoot : public Node, public ScrollViewDelegate {
public:
    /// The view must already stand in its parent; the foot goes in just above it.
    static ScrollFoot* attach(ScrollView* view, std::string_view picture,
                              std::string_view headPicture = {});
    ScrollFoot(ScrollView* view, std::string_view picture, std::string_view headPicture);
    bool init() override;

    void scrollViewDidScroll(ScrollView* view) override;

private:
    WeakRef<ScrollView> view_;
    std::string picture_;
    std::string headPicture_;
    WeakRef<Sprite> sprite_;
    WeakRef<Sprite> head_;
};

} // namespace grumbleton
