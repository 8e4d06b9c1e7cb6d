#pragma once

#include <string>
#include <string_view>

#include "battle/panels/HeroLayer.h"
#include "battle/panels/seat/HeroUIData.h"
#include "foundation/Build.h"

namespace grumbleton {

/// The base of a seat panel's components, which add their nodes to the panel itself.
class SeatPart : public Trackable {
public:
    explicit SeatPart(HeroLayer& panel) : panel_(panel) {}

protected:
    HeroLayer& panel() const { return panel_; }
    bool isLocal() const { return panel_.isLocalPanel(); }
    bool isMirrored() const { return panel_.getScaleX() < 0; }
    /// The horizontal scale that makes a part read the right way round.
    float facing() const { return isMirrored() ? -1 : 1; }
    Point at(Point offset) const { return panel_.heroPt() + offset; }

    /// The panel's node that holds a part of that order: its still parts, or the panel itself.
    Node* holder(int z) const {
        return z >= 1 && z <= HeroLayer::kTopStillZ ? panel_.getStillParts() : &panel_;
    }
    template <class T>
    T* place(T* node, const UIData& entry) const {
        return addNode(holder(entry.z), node, at(entry.offset),
                       {.scale = entry.scale, .z = entry.z});
    }
    Sprite* createUI(const UIData& entry) const {
        return place(Sprite::create(entry.picture), entry);
    }

    /// A widget's callback that passes the panel on to one of the panel's own.
    NodeCallback report(SeatCallbacks::PanelCallback SeatCallbacks::*event) const;
    /// The same, passing on the widget.
    NodeCallback forward(NodeCallback SeatCallbacks::*event) const;

    /// The picture's variant for the hero's frame.
    std::string framed(std::string_view picture) const;

private:
    HeroLayer& panel_;
};

} // namespace grumbleton
