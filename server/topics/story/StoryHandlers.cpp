#include <algorithm>
#include <optional>

#include "data/GameTables.h"
#include "data/HeroTable.h"
#include "data/StoryRules.h"
#include "data/StoryTable.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "net/StoryMessages.h"
#include "server/Rewards.h"
#include "server/topics/Topics.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/story/StoryAccount.h"

namespace grumbleton::server {
namespace {

using ResultRequest = LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest;
using ResultResponse = LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse;

constexpr std::uint32_t kLordshipForHero = 100;
/// What the rating prompt promises.

struct PlayedTask {
    int stage;
    int task;
    int difficulty;
};

/// One digit each.
std::optional<PlayedTask> parseTask(const std::string& text) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    if (text.size() != 3 || !std::ranges::all_of(text, isDigit)) {
        return std::nullopt;
    }
    const PlayedTask played{text[0] - '0', text[1] - '0', text[2] - '0'};
    return played.difficulty <= RPGTaskInfo::kMaxStars ? std::optional(played) : std::nullopt;
}

/// The main story's stars, or the festival's.
template <class AnyAccount>
auto& progressOf(AnyAccount& account, GameType type) {
    return type == GameType::Story ? account.storyProgress
                                   : account.template part<StoryAccount>().festivalProgress;
}

void giveSkin(Exchange& exchange, std::uint16_t skin) {
    Account& account = exchange.edit();
    account.skins.insert(skin);
    const auto owner =
        account.heroes.find(exchange.tables().heroes().getSingleHeroIDBySpecifiedHeroSkinID(skin));
    if (owner != account.heroes.end()) {
        owner->second.skinID = skin;
    }
}

/// The client pays itself by the same rules, since the reply carries nothing. Enhanced cards need
/// no record: they follow from the stars.
void pay(Exchange& exchange, Rewards& rewards, const RPGUnlockRewardInfo& milestone) {
    const std::uint16_t amount = milestone.firstRewardValue();
    switch (milestone.getRPGRewardType()) {
    case GameRewardType::Diamonds:
        rewards.addDiamonds(amount);
        break;
    case GameRewardType::Gold:
        rewards.addGold(amount);
        break;
    case GameRewardType::Experience:
        rewards.addPlayerExperience(amount);
        break;
    case GameRewardType::Hero:
        for (const std::uint16_t hero : milestone.getRPGRewardValue()) {
            exchange.edit().heroes.try_emplace(hero);
            rewards.addLordship(kLordshipForHero);
        }
        break;
    case GameRewardType::Skin:
        for (const std::uint16_t skin : milestone.getRPGRewardValue()) {
            giveSkin(exchange, skin);
        }
        break;
    default:
        break;
    }
}

/// False when the player cannot have played the task. Stars are never lost, so a milestone is
/// crossed, and paid, only once, however often a result is sent.
bool recordWin(Exchange& exchange, Rewards& rewards, GameType type, const PlayedTask& played) {
    const StoryTable& story = exchange.tables().story();
    RPGSharedMemory map = *story.getRPGSharedMemory(type);
    map.updateRPGStatusFromString(progressOf(exchange.account(), type));
    RPGTaskInfo* task = map.getTaskInfoByID(played.stage, played.task);
    if (task == nullptr || !task->getIsOpened()) {
        return false;
    }

    const std::uint16_t before = map.starsTowardUnlocks();
    awardStars(*task, type, played.stage, played.difficulty);
    const std::uint16_t after = map.starsTowardUnlocks();
    progressOf(exchange.edit(), type) = map.getRPGStatusForSave();
    for (const auto& [stars, milestone] : story.milestones(type)) {
        if (stars <= before || stars > after) {
            continue;
        }
        if (milestone.getRewardUnlockOrFlag()) {
            pay(exchange, rewards, milestone);
        } else if (milestone.opens(RPGUnlockGameModeEnum::Hero)) {
            exchange.edit().heroes.try_emplace(milestone.firstRewardValue());
        } else if (milestone.opens(RPGUnlockGameModeEnum::RageSkill)) {
            exchange.edit().rageSkills.try_emplace(milestone.firstRewardValue(), false);
        }
    }
    return true;
}

/// The rewards that the request lists are the client's guess, and are not used. A result that
/// carries the number of the last one applied was sent again after a lost reply: it is answered as
/// that one was, and changes nothing. One without a number is applied.
void recordResult(Exchange& exchange, const ResultRequest& request) {
    const std::uint32_t number = request.resultNumber;
    if (number != 0 && number == exchange.account().part<StoryAccount>().lastResultNumber) {
        exchange.reply(ResultResponse());
        return;
    }
    const GameType type = request.m_PlayerGameType;
    const std::optional<PlayedTask> played = parseTask(request.m_RPGProgressInfo);
    if (!played || (type != GameType::Story && type != GameType::FestivalStory)) {
        exchange.refuse();
        return;
    }
    Rewards rewards(exchange);
    const bool earnsStars = request.result == ReportedResult::Won && played->stage > 0;
    if (earnsStars && !recordWin(exchange, rewards, type, *played)) {
        exchange.refuse();
        return;
    }
    if (number != 0) {
        exchange.edit().part<StoryAccount>().lastResultNumber = number;
    }
    exchange.reply(ResultResponse());
    rewards.announce();
    if (request.result == ReportedResult::Won) {
        recordProgress(exchange, {{ProgressCounter::GamesPlayed},
                                  {ProgressCounter::GamesWon},
                                  {ProgressCounter::StoryWins}});
    } else if (request.result != ReportedResult::Abandoned) {
        recordProgress(exchange, {{ProgressCounter::GamesPlayed}});
    }
}

} // namespace

void addStoryTopic(Topics& topics) {
    topics.keepsAmongTheAccountsFields<StoryAccount>();
    topics.handles(recordResult);
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        profile.storyProgress = exchange.account().storyProgress;
        profile.festivalStoryProgress = exchange.account().part<StoryAccount>().festivalProgress;
    });
}

} // namespace grumbleton::server
