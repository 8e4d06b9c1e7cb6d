/*
 * Turns a player's present ranks into mails with diamonds and into medals. postRankRewards
 * compares the day and season noted in the account with those of now, notes the new ones, and then
 * calls payDaily and paySeason as needed. Both ask rankOf for the place, look up its reward band
 * in the standing table and post a mail worded in eight languages; paySeason also hands the band's
 * medal to grantMedal. The ranks come from the boards, so the ladder should be ready before a
 * call.
 */
#include "server/topics/ranking/RankRewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "data/GameTables.h"
#include "data/Settings.h"
#include "data/StandingTable.h"
#include "server/topics/mail/Mail.h"
#include "server/topics/ranking/RankingState.h"

namespace grumbleton::server {
namespace {

constexpr std::int64_t kDay = 24 * 3600;
// The attachment kind that both reward mails use.
constexpr std::uint8_t kDiamonds = 1;

using Lines = std::map<std::int32_t, MailText>;

Lines dailyTexts(std::uint32_t rank) {
    using namespace LanguageCode;
    return {
        {kEnglish,
         {"Daily rank reward",
          {fmt::format("You hold rank {} on the table "
                       "board. Here is today's purse.",
                       rank)}}},
        {kChinese, {"每日排名奖励", {fmt::format("你在标准榜上排名第{}，这是今天的奖励。", rank)}}},
        {kFrench,
         {"Récompense quotidienne",
          {fmt::format("Vous êtes au rang {} du classement "
                       "des tables. Voici la bourse du jour.",
                       rank)}}},
        {kItalian,
         {"Premio giornaliero",
          {fmt::format("Sei al {}° posto nella classifica dei "
                       "tavoli. Ecco la borsa di oggi.",
                       rank)}}},
        {kGerman,
         {"Tägliche Rangbelohnung",
          {fmt::format("Du stehst auf Rang {} der "
                       "Tischrangliste. Hier ist der "
                       "heutige Beutel.",
                       rank)}}},
        {kSpanish,
         {"Premio diario",
          {fmt::format("Ocupas el puesto {} en la clasificación "
                       "de mesas. Aquí tienes la bolsa de hoy.",
                       rank)}}},
        {kDutch,
         {"Dagelijkse rangbeloning",
          {fmt::format("Je staat op plaats {} van de "
                       "tafelranglijst. Hier is de buidel "
                       "van vandaag.",
                       rank)}}},
        {kRussian,
         {"Ежедневная награда",
          {fmt::format("Вы на {}-м месте в рейтинге столов. "
                       "Вот сегодняшний кошель.",
                       rank)}}}};
}

// The rank and the board's name are passed in the order in which each sentence needs them: the
// Chinese one names the board first, the others the rank. A reworded text must keep its arguments
// in step.
Lines seasonTexts(bool isTeamBoard, std::uint32_t rank) {
    using namespace LanguageCode;
    // Picks the words for the board within one language. German and Dutch pass the whole compound
    // noun, such as 3v3-Rangliste, because the board's name is joined to the word for the list.
    const auto board = [isTeamBoard](const char* team, const char* tables) {
        return isTeamBoard ? team : tables;
    };
    return {{kEnglish,
             {"Season reward",
              {fmt::format("The season is over. You finished at rank {} "
                           "on the {} board.",
                           rank, board("3v3", "table"))}}},
            {kChinese,
             {"赛季奖励",
              {fmt::format("赛季结束了。你在{}最终排名第{}。", board("3v3榜", "标准榜"), rank)}}},
            {kFrench,
             {"Récompense de saison",
              {fmt::format("La saison est finie. Vous terminez au "
                           "rang {} du classement {}.",
                           rank, board("3v3", "des tables"))}}},
            {kItalian,
             {"Premio di stagione",
              {fmt::format("La stagione è finita. Hai chiuso al {}° "
                           "posto nella classifica {}.",
                           rank, board("3v3", "dei tavoli"))}}},
            {kGerman,
             {"Saisonbelohnung",
              {fmt::format("Die Saison ist vorbei. Du hast auf Rang {} "
                           "der {} abgeschlossen.",
                           rank, board("3v3-Rangliste", "Tischrangliste"))}}},
            {kSpanish,
             {"Premio de temporada",
              {fmt::format("La temporada ha terminado. Acabaste en el "
                           "puesto {} de la clasificación {}.",
                           rank, board("3v3", "de mesas"))}}},
            {kDutch,
             {"Seizoensbeloning",
              {fmt::format("Het seizoen is voorbij. Je eindigde op plaats "
                           "{} van de {}.",
                           rank, board("3v3-ranglijst", "tafelranglijst"))}}},
            {kRussian,
             {"Награда сезона",
              {fmt::format("Сезон окончен. Ваше итоговое место — {} в "
                           "рейтинге {}.",
                           rank, board("3v3", "столов"))}}}};
}

void grantMedal(Exchange& exchange, std::uint32_t medalID) {
    std::vector<OwnedMedal>& medals = exchange.edit().part<RankingAccount>().medals;
    // An ID of 0 means that the band has no medal. One above 255 wouldn't fit the stored byte: 257
    // would turn into 1. A medal already owned is left alone, so it keeps its first date and its
    // slot.
    if (medalID == 0 || medalID > 0xff ||
        std::ranges::find(medals, medalID, &OwnedMedal::id) != medals.end()) {
        return;
    }
    // The slot stays 0 and isSeen false, so a new medal is owned but not shown until the player
    // gives it a place.
    medals.push_back(
        {.id = static_cast<std::uint8_t>(medalID), .wonOn = medalDateOf(exchange.now())});
}

void payDaily(Exchange& exchange) {
    const std::uint32_t rank = rankOf(exchange, RankBoardKind::PVP);
    const GameStandardRankingRewardInfo* band =
        rank == 0 ? nullptr
                  : exchange.tables().standing().getCurrentPlayerStandardRankingRewardInfo(
                        static_cast<int>(rank));
    // A rank of 0 or a rank outside the bands leaves no band and so no mail. The test for more
    // than 0 also keeps a negative amount from becoming a huge one in the unsigned cast.
    if (band != nullptr && band->getEverydayRewards() > 0) {
        postMail(exchange,
                 {.kind = kRewardEmailKind,
                  .texts = dailyTexts(rank),
                  .attachments = {
                      {kDiamonds, 0, static_cast<std::uint32_t>(band->getEverydayRewards())}}});
    }
}

void paySeason(Exchange& exchange, RankBoardKind kind) {
    const std::uint32_t rank = rankOf(exchange, kind);
    if (rank == 0) {
        return;
    }
    const StandingTable& standing = exchange.tables().standing();
    // Any kind other than PVP is looked up in the 3v3 bands, so a further board would need a case
    // of its own here.
    const GameStandardRankingRewardInfo* band =
        kind == RankBoardKind::PVP
            ? standing.getCurrentPlayerStandardRankingRewardInfo(static_cast<int>(rank))
            : standing.getAsynchrous3v3PlayerStandardRankingRewardInfo(static_cast<int>(rank));
    if (band == nullptr) {
        return;
    }
    if (band->getCompetitionSeasonOverRewards() > 0) {
        postMail(exchange, {.kind = kRewardEmailKind,
                            .texts = seasonTexts(kind == RankBoardKind::Asynchronous3V3, rank),
                            .attachments = {{kDiamonds, 0,
                                             static_cast<std::uint32_t>(
                                                 band->getCompetitionSeasonOverRewards())}}});
    }
    // Outside the test for diamonds, so a band that pays none can still give its medal.
    grantMedal(exchange, band->getMedalID());
}

} // namespace

std::string medalDateOf(std::int64_t now) {
    const std::time_t time = now;
    std::tm day{};
    gmtime_r(&time, &day);
    // std::tm counts years from 1900 and months from 0: 126, 11 and 29 become 2026/12/29. Month
    // and day are padded to two digits.
    return fmt::format("{}/{:02}/{:02}", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
}

void postRankRewards(Exchange& exchange) {
    const std::int64_t today = exchange.now() / kDay;
    const std::int64_t season = seasonOf(exchange.now());
    const RankingAccount& before = exchange.account().part<RankingAccount>();
    // With nothing new, the account isn't opened for editing.
    if (before.lastRewardDay == today && before.rewardSeason == season) {
        return;
    }
    // Both answers are worked out before the edit below, which overwrites the day and season that
    // they compare.
    const bool isNewDay = before.lastRewardDay < today;
    // A stored season of 0 marks the first look, which only notes the season. The daily reward has
    // no such exception, so a ranked player can get one on that first look.
    const bool isNewSeason = before.rewardSeason != 0 && before.rewardSeason < season;
    RankingAccount& ranking = exchange.edit().part<RankingAccount>();
    ranking.lastRewardDay = today;
    ranking.rewardSeason = season;
    // Missed days and seasons aren't added up. A last reward on day 20000 and a look on day 20003
    // give one daily mail, for the rank held on day 20003.
    if (isNewDay) {
        payDaily(exchange);
    }
    if (isNewSeason) {
        paySeason(exchange, RankBoardKind::PVP);
        paySeason(exchange, RankBoardKind::Asynchronous3V3);
    }
}

} // namespace grumbleton::server
