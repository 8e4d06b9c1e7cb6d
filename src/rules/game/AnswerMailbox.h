#pragma once

#include <mutex>

#include "rules/game/HumanController.h"

namespace grumbleton {

class GameTimer;

/// The slot through which another thread answers for a seat. Several may share one timer.
class AnswerMailbox final : public HumanController {
public:
    explicit AnswerMailbox(GameTimer& timer, AnswerTrust trust = AnswerTrust::Local)
        : HumanController(trust), timer_(timer) {}

    /// Answers the open prompt, replacing an answer not yet read, and cuts the game's current pause
    /// short. An answer that comes while the seat is not being asked is dropped. Any thread.
    void post(Answer answer);
    /// The player closed a tutorial bubble. That ends a wait for the bubble; it declines a prompt
    /// only when the game is already waiting for that prompt's answer. Any thread.
    void playerOperationOver();

    /// Whether the game is standing still for an answer. Any thread.
    bool isWaiting() const;
    /// How many prompts the seat has had. Any thread.
    unsigned getPromptCount() const;

    void expectAnswer() override;

private:
    Answer awaitAnswer(GamePlayer& seat) override;

    GameTimer& timer_;
    mutable std::mutex mutex_;
    std::optional<Answer> slot_;
    bool waiting_ = false;
    unsigned promptCount_ = 0;
};

} // namespace grumbleton
