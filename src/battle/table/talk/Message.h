#pragma once

#include <string_view>

#include "base/Property.h"
#include "foundation/Engine.h"

namespace grumbleton {

class ColorLabelBMFont;

enum class MessageType { Tip, Event, ConstantEvent, Process, History };

/// A box that shows one sentence round its origin, at its type's place on the table.
class Message : public Layer {
public:
    /// The variant for the type; null for a value that is no type.
    static Message* create(MessageType type, ColorLabelBMFont* label);

    /// An empty picture gives no background.
    Message(std::string_view picture, Point position, ColorLabelBMFont* label);

protected:
    Sprite* background_ = nullptr;
    ColorLabelBMFont* label_;
};

/// The local seat's prompt. The phase bar supplies its backing.
class TipMessage : public Message {
public:
    CREATABLE(TipMessage);
    explicit TipMessage(ColorLabelBMFont* label);

    /// The text's box in the window.
    Rect textBox() const;

    PROPERTY(float, height)
};

/// A line that grows in, rises above newer ones and, unless it is constant, fades.
class EventMessage : public Message {
public:
    CREATABLE(EventMessage);
    EventMessage(ColorLabelBMFont* label, bool isConstant);

    /// Called once, with the box, when it has faded.
    void setOnExpired(NodeCallback callback) { onExpired_ = std::move(callback); }
    /// Keeps the line, its strip's fading ends included, no wider than `widest` on the table, from
    /// its first frame: a sentence too long for that is set smaller. Unbounded unless called.
    void fitWithin(float widest);
    /// Makes room for a newer line.
    void moveUp();
    /// Slides to `place`, from wherever an earlier move has taken it.
    void slideTo(Point place);
    /// How far it rises for each newer line; also its height.
    float step() const;

private:
    void disappear();

    NodeCallback onExpired_;
};

/// The banner of something that takes several answers, such as an area card.
class ProcessMessage : public Message {
public:
    enum class Kind { Dying, AreaCard, AreaSkill, Doing };

    CREATABLE(ProcessMessage);
    explicit ProcessMessage(ColorLabelBMFont* label);

    PROPERTY(Kind, Kind)
};

/// A line on a plain strip.
class Record : public Message {
public:
    CREATABLE(Record);
    explicit Record(ColorLabelBMFont* label);
};

} // namespace grumbleton
