#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {

/// The board after a settled 3v3 fight, won or lost: the credit before and after, the gold it
/// earned, and the button back to the lobby. The profile holds the settlement already.
class Asynchronous3V3ResultLayer : public DialogLayer {
public:
    static Asynchronous3V3ResultLayer* create(const Game3V3ModeGameOverServerResultInfo& result,
                                              bool won, NodeCallback exit) {
        return make<Asynchronous3V3ResultLayer>(result, won, std::move(exit));
    }
    Asynchronous3V3ResultLayer(Game3V3ModeGameOverServerResultInfo result, bool won,
                               NodeCallback exit)
        : DialogLayer(kPopupPriority),
          result_(std::move(result)),
          won_(won),
          exit_(std::move(exit)) {}

private:
    bool onInitDialog() override;

    Game3V3ModeGameOverServerResultInfo result_;
    bool won_;
    NodeCallback exit_;
};

} // namespace grumbleton
