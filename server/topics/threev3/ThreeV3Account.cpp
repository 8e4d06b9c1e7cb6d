/*
 * Maps the 3v3 part of an account to and from its stored document. The same function serves both
 * directions: each call pairs a key with a member, and the document decides whether the member is
 * read or written. Nested members, such as the team inside a record or the settlement inside a
 * fight, go through the overloads for their own types. The keys are the stored format, so a
 * changed key no longer matches what was saved before.
 */
#include "server/topics/threev3/ThreeV3Account.h"

#include "server/store/Document.h"
#include "server/store/RecordDocuments.h"

namespace grumbleton::server {

void describe(Document& field, TeamHero& hero) {
    field("hero", hero.heroID);
    field("slot", hero.slot);
    field("rageSkill", hero.rageSkillID);
    field("enhanced", hero.rageSkillEnhanced);
    field("level", hero.level);
    field("skin", hero.skinID);
}

void describe(Document& field, FightRecord& record) {
    field("kind", record.kind);
    field("player", record.playerID);
    field("nickname", record.nickName);
    field("portrait", record.portraitID);
    field("team", record.team);
    field("creditChange", record.creditChange);
    field("revenge", record.revengeState);
    field("at", record.at);
}

// The lordship has no key here, because reportResult fills it in from the rewards each time it
// answers.
void describe(Document& field, Game3V3ModeGameOverServerResultInfo& settlement) {
    field("ownChange", settlement.ownCreditChange);
    field("ownCredit", settlement.ownCredit);
    field("opponentChange", settlement.opponentCreditChange);
    field("opponentCredit", settlement.opponentCredit);
    field("heroes", settlement.heroResults);
    field("experience", settlement.experience);
    field("gold", settlement.gold);
    field("diamonds", settlement.diamonds);
}

void describe(Document& field, PreparedFight& fight) {
    field("stage", fight.stage);
    field("number", fight.number);
    field("player", fight.playerID);
    field("ladder", fight.ladderIndex);
    field("credit", fight.credit);
    field("revenge", fight.isRevenge);
    // Asked for on each read but written only while true, so a fight stored without the key is a
    // confirmed one.
    if (field.isReading() || fight.isUnconfirmed) {
        field("unconfirmed", fight.isUnconfirmed);
    }
    field("startedAt", fight.startedAt);
    field("settlement", fight.settlement);
}

void describe(Document& field, Asynchronous3V3PlayerGameInfo& statistics) {
    field("bestRank", statistics.bestRank);
    field("bestScore", statistics.bestScore);
    field("attacks", statistics.careerAttacks);
    field("attackWins", statistics.careerAttackWins);
    field("defences", statistics.careerDefences);
    field("defenceWins", statistics.careerDefenceWins);
    field("seasonAttacks", statistics.seasonAttacks);
    field("seasonAttackWins", statistics.seasonAttackWins);
    field("seasonDefences", statistics.seasonDefences);
    field("seasonDefenceWins", statistics.seasonDefenceWins);
}

// Season counters and the day's searches are stored with the season and day they belong to, which
// lets bringUpToDate tell later whether they are stale.
void describe(Document& field, ThreeV3Account& account) {
    field("credit", account.credit);
    field("team", account.team);
    field("shieldEndsAt", account.shieldEndsAt);
    field("royalShield", account.royalShield);
    field("statistics", account.statistics);
    field("season", account.season);
    field("searchesToday", account.searchesToday);
    field("searchDay", account.searchDay);
    field("records", account.records);
    field("newRecord", account.hasNewFightRecord);
    field("fight", account.fight);
    field("nextLadderAttackAt", account.nextLadderAttackAt);
}

} // namespace grumbleton::server
