#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// A clipping window of fixed size that shows one node, placed at its centre.
class MaskViewLayer : public ScrollView {
public:
    static MaskViewLayer* create(Size size, Node* node, bool touchEnabled) {
        auto* view = make<MaskViewLayer>(size);
        view->addChildAt(node, size.center(), node != nullptr ? node->getZOrder() : 0);
        view->setTouchEnabled(touchEnabled);
        return view;
    }
    using ScrollView::ScrollView;

    Size getMaskViewSize() const { return getViewSize(); }
};

} // namespace grumbleton
