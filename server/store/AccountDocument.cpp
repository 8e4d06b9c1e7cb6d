#include "server/store/AccountDocument.h"

#include <json/reader.h>
#include <json/writer.h>

#include <sstream>

#include "server/store/Document.h"

// The names are those in the players' databases: never change one.

namespace grumbleton::server {

void describe(Document& field, SingelRageSkillInfo& skill) {
    field("id", skill.rageSkillID);
    field("enhanced", skill.enhanced);
}

void describe(Document& field, OwnedHero& hero) {
    field("level", hero.level);
    field("experience", hero.experience);
    field("talents", hero.talents);
    field("skin", hero.skinID);
    field("rageSkills", hero.rageSkills);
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
}

void describe(Document& field, PracticeGame& game) {
    field("unsettled", game.isUnsettled);
    field("heroes", game.heroResults);
    field("experience", game.experience);
    field("gold", game.gold);
    field("diamonds", game.diamonds);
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
    field("freeUsesTakenAt", account.freeUsesTakenAt);
    field("energyFullAt", account.energyFullAt);
    field("practice", account.practice);
    field("tower", account.tower);
    field("storyProgress", account.storyProgress);
    field("festivalProgress", account.festivalProgress);
    field("praiseFlags", account.praiseFlags);
}

std::string writeAccountDocument(const Account& account) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, Document::write(account));
}

std::optional<Account> readAccountDocument(const std::string& text) {
    try {
        Json::Value json;
        std::istringstream(text) >> json;
        return Document::read<Account>(json);
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
}

} // namespace grumbleton::server
