#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/AccountMessages.h"
#include "net/GameEventMessages.h"
#include "net/GameSetupMessages.h"
#include "net/RoomMessages.h"
#include "rules/skills/SkillIDS.h"

namespace grumbleton {

/// Looks at everything one seat hears of its game for what the rules hide from it: other seats'
/// hands, cards passed face down between others, roles that are not shown. A seat's role may be
/// told to all as it falls: the next message of the game must then be its death. The server's
/// heartbeats and the lines typed at the table come between the game's messages at any moment, so
/// they are no message of the game.
class WireCheck {
public:
    explicit WireCheck(bool rolesAreShown) : rolesAreShown_(rolesAreShown) {}

    void setSeat(int seat) { seat_ = seat; }
    /// Whether the card lies open before the seat, worn or laid for judgement, and so may pass
    /// between others in view. Without it, such a card is one that was played before that seat,
    /// by it or at it, as a card or through a skill that shows it, or one judged for, and has not
    /// left it since.
    void setLaidOpen(std::function<bool(int seat, CardId card)> laidOpen) {
        laidOpen_ = std::move(laidOpen);
    }
    int seat() const { return seat_; }
    /// What was heard that the rules hide, a role told as its seat falls included until the
    /// seat's death is heard.
    std::vector<std::string> leaks() const {
        std::vector<std::string> found = leaks_;
        for (const int seat : falling_) {
            found.push_back(roleOf(seat));
        }
        return found;
    }
    /// The same, leaving out a role told whose seat's death may come in the next message: what
    /// may be checked after each message.
    const std::vector<std::string>& settledLeaks() const { return leaks_; }
    /// How many messages that could have leaked were looked at.
    int looked() const { return looked_; }

    void hear(const TelegramBase& message) {
        if (message.as<ServerSendClientHeartbeatInfoResponse>() != nullptr ||
            message.as<OtherPlayerChatInputInfoGotResponse>() != nullptr) {
            return;
        }
        if (const auto* status = message.as<PlayerEnterCertainStatusResponse>();
            status != nullptr && status->m_PlayStatusID == PlayerStatusDead) {
            falling_.erase(status->m_SeatNumber);
        }
        for (const int seat : std::exchange(falling_, {})) {
            leaks_.push_back(roleOf(seat));
        }
        if (const auto* hand = message.as<ServerSendClientSurplusedHandCardListInfoResponse>()) {
            ++looked_;
            if (hand->seat != seat_ && anyCard(hand->cards)) {
                leaks_.push_back("the hand of seat " + std::to_string(hand->seat));
            }
        } else if (const auto* given =
                       message.as<BroadcardPlayerGotCardFromOtherPlayerResponse>()) {
            ++looked_;
            const auto hidden = [&](CardId card) {
                if (laidOpen_) {
                    return card != 0 && !laidOpen_(given->givingSeat, card);
                }
                const bool wasPlayed = playedBefore_[given->givingSeat].erase(card) > 0;
                const bool wasJudged = judgedOpenly_.erase(card) > 0;
                return card != 0 && !wasPlayed && !wasJudged;
            };
            if (given->givingSeat != seat_ && given->receivingSeat != seat_ &&
                std::ranges::any_of(given->cards, hidden)) {
                leaks_.emplace_back("cards passed between others");
            }
        } else if (const auto* played = message.as<GameSpecifiedPlayerPlayCardResponse>()) {
            for (const CardId card : played->cards) {
                playedBefore_[played->seat].insert(card);
                for (const std::uint8_t target : played->targets) {
                    playedBefore_[target].insert(card);
                }
            }
        } else if (const auto* judged = message.as<SpecifiedPlayerJudgeCardGotResponse>()) {
            // A card laid for judgement may move on from seat to seat in view.
            if (!judged->forSkill) {
                judgedOpenly_.insert(judged->judgedID);
            }
        } else if (const auto* thrown = message.as<GameSpecifiedPlayerDiscardCardIDGotResponse>()) {
            for (const CardId card : thrown->cards) {
                playedBefore_[thrown->seat].erase(card);
                judgedOpenly_.erase(card);
            }
        } else if (const auto* cast = message.as<GameSpecifiedPlayerReleaseAbilityGotResponse>()) {
            ++looked_;
            const bool facedDown =
                cast->skillID == SkillTactician || cast->skillID == SkillTheElder;
            const int receiver = cast->targets.empty() ? cast->seat : cast->targets.at(0);
            if (facedDown && cast->seat != seat_ && receiver != seat_ && anyCard(cast->cards)) {
                leaks_.emplace_back("cards of a skill passed face down");
            }
            // A skill's cards shown in the open, such as one laid for judgement, are played.
            if (!facedDown) {
                for (const CardId card : cast->cards) {
                    playedBefore_[cast->seat].insert(card);
                    for (const std::uint8_t target : cast->targets) {
                        playedBefore_[target].insert(card);
                    }
                }
            }
        } else if (const auto* roles = message.as<GameRolesGotResponse>()) {
            ++looked_;
            for (const auto& role : roles->roles) {
                if (!rolesAreShown_ && role.seat != seat_ && role.role != GameRoleLord &&
                    role.role != GameRoleNone) {
                    falling_.insert(role.seat);
                }
            }
        }
    }

private:
    static std::string roleOf(int seat) { return "the role of seat " + std::to_string(seat); }
    static bool anyCard(const ArrayList<CardId>& cards) {
        return std::ranges::any_of(cards, [](CardId card) { return card != 0; });
    }

    bool rolesAreShown_;
    std::function<bool(int, CardId)> laidOpen_;
    std::map<int, std::set<CardId>> playedBefore_;
    /// Seats whose roles were told, which must fall in the next message.
    std::set<int> falling_;
    /// Laid for judgement, at whichever seat, and not taken since.
    std::set<CardId> judgedOpenly_;
    int seat_ = -1;
    int looked_ = 0;
    std::vector<std::string> leaks_;
};

} // namespace grumbleton
