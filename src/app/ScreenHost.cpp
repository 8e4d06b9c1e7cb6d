/*
 * Builds notices and questions on top of the host's own showPrompt. Texts are looked up by error
 * id, and every button gets an answer from closingAnswer, which closes the prompt and then runs
 * the caller's callback or the host's onPromptDismissed.
 */
#include "app/ScreenHost.h"

#include "data/GameConfigDataManage.h"
#include "data/TextTables.h"

namespace grumbleton {

void ScreenHost::closePrompt(Node* prompt) {
    // The cast gives null for a null pointer or another kind of node, and then the backdrop stays
    // too, so that no other popup loses its own.
    if (auto* dialog = dynamic_cast<PromptMessageDialogLayer*>(prompt)) {
        deleteBlackBackImageOnCommonLayer();
        dialog->playAnimiateWhenCloseCurrentLayer();
    }
}

PromptMessageDialogLayer* ScreenHost::showNotice(PromptText text, Callback<> then,
                                                 PromptDialogType type) {
    PromptMessageDialogLayer* prompt = showPromptText(text, type);
    prompt->registerOKButtonClickedDelegate(closingAnswer(prompt, std::move(then)));
    return prompt;
}

PromptMessageDialogLayer* ScreenHost::showQuestion(PromptText text, Callback<> yes, Callback<> no,
                                                   PromptDialogType type) {
    PromptMessageDialogLayer* prompt = showPromptText(text, type);
    prompt->registerYESButtonClickedDelegate(closingAnswer(prompt, std::move(yes)));
    prompt->registerNOButtonClickedDelegate(closingAnswer(prompt, std::move(no)));
    return prompt;
}

PromptMessageDialogLayer* ScreenHost::showPromptText(PromptText text, PromptDialogType type) {
    // The two ids may differ: PromptText(7, 9) shows the title of 7 over the lines of 9, and
    // PromptText(7) takes both from 7.
    return showPrompt(errorMessage(text.titleId).ErrorMessageTitle,
                      errorMessage(text.contentId).ErrorMessageContentList, type);
}

NodeCallback ScreenHost::closingAnswer(PromptMessageDialogLayer* prompt, Callback<> then) {
    // The prompt is part of the host's scene, so it can only be answered while the host lives.
    return {prompt, [this, prompt, then = std::move(then)] {
                // Closing comes before the reaction because closePrompt removes the top backdrop;
                // if the reaction opened another prompt first, that one would lose its backdrop.
                closePrompt(prompt);
                if (then) {
                    then();
                } else {
                    onPromptDismissed();
                }
            }};
}

} // namespace grumbleton
