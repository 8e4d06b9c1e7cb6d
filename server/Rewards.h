#pragma once

#include <cstdint>
#include <optional>

#include "data/HeroExperience.h"
#include "model/Currency.h"
#include "model/SettlementRecords.h"
#include "server/BattleBonus.h"
#include "server/Exchange.h"

namespace grumbleton::server {

/// What one request earns the player. Add the gains, build the reply, and call `announce` last:
///
///     Rewards rewards(exchange);
///     rewards.addGold(120);
///     reply.lordship = rewards.lordship();
///     exchange.reply(reply);
///     rewards.announce();
///
/// Balances and lordship points stop at kBalanceLimit, as on the client.
class Rewards {
public:
    explicit Rewards(Exchange& exchange);

    void addGold(std::uint32_t amount);
    void addDiamonds(std::uint32_t amount);
    void addLordship(std::uint32_t points);
    void addVipValue(std::uint32_t value);

    /// Only for experience that the client adds by itself on the reply: it hears of nothing but
    /// new levels.
    void addPlayerExperience(std::uint32_t amount);

    /// With the lordship points of the levels reached. Nothing for a hero that
    /// the player does not own.
    std::optional<GameSingleHeroGotExpInfo> addHeroExperience(std::uint16_t heroID,
                                                              std::uint32_t amount);

    /// A battle's reward with the bonus of the lordship level that the request began with, and
    /// the boosts that run (`BattleBonus`). These add nothing.
    GameRewardAssembleInfo goldWithBonus(std::uint32_t base) const;
    GameRewardAssembleInfo diamondsWithBonus(std::uint32_t base) const;
    GameRewardAssembleInfo experienceWithBonus(std::uint32_t base) const;

    /// For a reply. It lacks the points for new player levels, which the client adds when it hears
    /// of those.
    LordshipProgress lordship() const;

    /// Grants what new levels bring and pushes the news: each player level, then the lordship
    /// level, then the VIP grade with its heroes and special-card uses.
    void announce();

private:
    BattleBonus bonus() const;
    void announcePlayerLevels();
    void announceVipGrade();

    Exchange& exchange_;
    std::uint8_t lordshipLevelBefore_;
    std::uint8_t vipGradeBefore_;
};

/// Takes the price from the player's gold or diamonds. False, and no change, for another currency,
/// a price below nothing, or a balance that does not cover the price.
bool charge(Exchange& exchange, GameRewardType currency, std::int64_t price);

/// What a hero's gain of experience is told as: its level and experience before and after.
GameSingleHeroGotExpInfo heroGainInfo(std::uint16_t heroID, const HeroExperience& before,
                                      const HeroExperience& after);

} // namespace grumbleton::server
