/*
 * Turns an account into one line of JSON and back. A single `describe` for each type serves both
 * directions, so a field without a line there is neither stored nor restored. The topics' parts go
 * into the same JSON object beside the shared fields, and the order keys are read from the
 * finished object.
 */
#include "server/store/AccountDocument.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "server/store/Document.h"
#include "server/store/RecordDocuments.h"
#include "server/topics/Topics.h"

// The names are those in the players' databases: never change one. The parts that topics keep
// add their own names.

namespace grumbleton::server {

void describe(Document& field, SingelRageSkillInfo& skill) {
    field("id", skill.rageSkillID);
    field("enhanced", skill.enhanced);
}

void describe(Document& field, GameSingleHeroGotExpInfo& gain) {
    field("hero", gain.heroID);
    field("levelledUp", gain.levelledUpFlag);
    field("level", gain.levelAfter);
    field("experience", gain.experienceAfter);
    field("maxExperience", gain.maxExperienceAfter);
}

void describe(Document& field, GameRewardAssembleInfo& reward) {
    field("base", reward.base);
    field("lordshipBonus", reward.lordshipBonus);
    field("boostBonus", reward.boostBonus);
    // A reward that is being read does not hold its stored bonus yet, so its value can decide only
    // when writing.
    if (field.isReading() || reward.eventBonus != 0) {
        field("eventBonus", reward.eventBonus); // only while a mode's offer pays one
    }
}

void describe(Document& field, OwnedHero& hero) {
    field("level", hero.level);
    field("experience", hero.experience);
    field("talents", hero.talents);
    field("skin", hero.skinID);
    field("rageSkills", hero.rageSkills);
}

void describe(Document& field, Account& account) {
    field("portrait", account.portraitID);
    field("portraits", account.portraits);
    field("level", account.level);
    field("experience", account.experience);
    field("gold", account.gold);
    field("diamonds", account.diamonds);
    field("lordshipPoints", account.lordshipPoints);
    field("vipValue", account.vipValue);
    field("heroes", account.heroes);
    field("skins", account.skins);
    field("rageSkills", account.rageSkills);
    field("specialCards", account.specialCards);
    field("specialCardUses", account.specialCardUses);
    field("energyFullAt", account.energyFullAt);
    field("storyProgress", account.storyProgress);
    field("praiseFlags", account.praiseFlags);
}

namespace {

// A flag counts as 0 or 1 and is tested first, because `isInt64` is false for it. Whatever else is
// no whole number, such as an absent field, text or 2.5, gives 0.
std::int64_t numberIn(const Json::Value& value) {
    return value.isBool() ? std::int64_t{value.asBool()} : value.isInt64() ? value.asInt64() : 0;
}

// The document must stay const here: looking up an absent name then gives a null value, where the
// other `operator[]` would add the name to the document. A player without a "threeV3" record thus
// gets a team size of 0. Most of these names are written by the topics' parts and must change
// together with them.
OrderKeys keysOf(const Json::Value& document) {
    const Json::Value& pvp = document["pvp"];
    const Json::Value& team = document["threeV3"];
    return {.lordshipPoints = numberIn(document["lordshipPoints"]),
            .pvpGames = numberIn(pvp["tableGames"]),
            .pvpScore = numberIn(pvp["score"]),
            .credit = numberIn(team["credit"]),
            .teamSize = static_cast<std::int64_t>(team["team"].size()),
            .shieldEndsAt = numberIn(team["shieldEndsAt"]),
            .isComputerMade = numberIn(document["ranking"]["computerMade"])};
}

} // namespace

std::string writeAccountDocument(const Account& account) {
    OrderKeys unused;
    return writeAccountDocument(account, unused);
}

// Throws std::logic_error when the account holds a part whose type is not registered with
// `Topics`; `keys` is then left as it was.
std::string writeAccountDocument(const Account& account, OrderKeys& keys) {
    Json::Value document = Document::write(account);
    const auto& parts = Topics::all().parts();
    for (const Topics::Part& part : parts) {
        part.write(account.parts, document);
    }
    // Such a part would be lost without a word.
    for (const auto& stored : account.parts.all()) {
        const std::type_index type = stored.first;
        if (std::ranges::none_of(parts,
                                 [&](const Topics::Part& kept) { return kept.type == type; })) {
            throw std::logic_error(std::string("no topic keeps ") + type.name());
        }
    }
    // Only now, since most of the keys come from what the parts have just written.
    keys = keysOf(document);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, document);
}

// Malformed text and values that JsonCpp cannot convert both end as nothing; other exceptions pass
// through. The id and nickname keep their initial values, and `AccountStore::load` fills them in
// from the row.
std::optional<Account> readAccountDocument(const std::string& text) {
    try {
        Json::Value json;
        std::istringstream(text) >> json;
        auto account = Document::read<Account>(json);
        for (const Topics::Part& part : Topics::all().parts()) {
            part.read(json, account.parts);
        }
        return account;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
}

} // namespace grumbleton::server
