#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ArrayList.h"
#include "data/ErrorIds.h"
#include "foundation/dialogs/PromptMessageDialogLayer.h"

namespace grumbleton {

class RequestFrame;

/// The text of a prompt: one error id, or the title of one over the lines of another.
struct PromptText {
    PromptText(std::uint32_t errorId) : titleId(errorId), contentId(errorId) {}
    PromptText(std::uint32_t titleId, std::uint32_t contentId)
        : titleId(titleId), contentId(contentId) {}

    std::uint32_t titleId;
    std::uint32_t contentId;
};

/// What a flow needs of the scene that it runs in, so that one flow can serve the lobby and the
/// battles: a place for popups, backdrops, the waiting overlay, prompts and requests.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    virtual RequestFrame& requests() = 0;

    /// Where popups go: the scene, or the lobby's display layer that is in front.
    virtual Node* popupParent() = 0;
    virtual void showGameNetworkWaittingLayer() = 0;
    virtual void deleteGameNetworkWaittingLayer() = 0;
    virtual void createBlackBackImageOnCommonLayer(int z) = 0;
    virtual void deleteBlackBackImageOnCommonLayer() = 0;
    /// A prompt over a backdrop of its own. The caller registers answers that call `closePrompt`.
    virtual PromptMessageDialogLayer* showPrompt(std::string_view title,
                                                 const ArrayList<std::string>& lines,
                                                 PromptDialogType type) = 0;

    /// Removes the top backdrop and closes the prompt with its animation.
    void closePrompt(Node* prompt);

    /// A prompt whose OK closes it and then calls `then`, or else `onPromptDismissed`.
    PromptMessageDialogLayer* showNotice(PromptText text, Callback<> then = {},
                                         PromptDialogType type = PromptDialogType::SmallOk);
    /// A prompt that either answer closes. Without `no`, NO calls `onPromptDismissed`.
    PromptMessageDialogLayer* showQuestion(PromptText text, Callback<> yes, Callback<> no = {},
                                           PromptDialogType type = PromptDialogType::SmallYesNo);

protected:
    /// A prompt was closed by an answer that has no reaction of its own.
    virtual void onPromptDismissed() {}

private:
    PromptMessageDialogLayer* showPromptText(PromptText text, PromptDialogType type);
    NodeCallback closingAnswer(PromptMessageDialogLayer* prompt, Callback<> then);
};

} // namespace grumbleton
