/*
 * Lays out the bodies of the login, registration and account messages as ordered calls on a Wire.
 * One body serves both directions: the same calls write a message or read it, and wire.reading()
 * is asked only where the two must differ. The order of the calls is therefore the format, and
 * moving one changes what both sides must agree on. The two account replies share a long common
 * part, built from the helpers at the top, and then each adds its own tail.
 */
#include "net/AccountMessages.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

namespace {

constexpr int kMinutesPerHour = 60;
// The code that stands for the boost's kind on the wire. It is separate from the enum, so the
// enum's own values can change without touching the format.
constexpr std::uint8_t kDoubleExperienceCode = 8;
constexpr std::uint8_t kDoubleGoldCode = 10;

// Sends a boost as a one-byte code and one count of minutes. 2 hours and 5 minutes travel as 2 *
// 60 + 5 = 125, and come back as 125 / 60 = 2 and 125 % 60 = 5.
void timeLimitedBoost(Wire& wire, AccordingTimeCountGameBufferInfo& boost) {
    using enum GameBufferMarkEnumType;
    // Checked only when writing: while reading, the kind has not arrived yet. Without the check,
    // any other kind would go out as double gold, because the choice below has just two outcomes.
    if (!wire.reading() && boost.kind != DoubleExperienceTime && boost.kind != DoubleGoldTime) {
        wire.fail();
    }
    std::uint8_t code =
        boost.kind == DoubleExperienceTime ? kDoubleExperienceCode : kDoubleGoldCode;
    // While reading, this value and the code are only placeholders that the next two calls
    // replace.
    int minutes = boost.hoursLeft * kMinutesPerHour + boost.minutesLeft;
    wire(code);
    wire.as<std::uint16_t>(minutes);
    // Tests the code and not the kind, since the code is what was just read. An unknown code
    // matches neither branch and leaves the kind as it was, which timeLimitedBoosts relies on to
    // find such entries.
    if (code == kDoubleExperienceCode) {
        wire.assign(boost.kind, DoubleExperienceTime);
    } else if (code == kDoubleGoldCode) {
        wire.assign(boost.kind, DoubleGoldTime);
    }
    // Must follow the transfer of the minutes, which are not known before it when reading.
    wire.assign(boost.hoursLeft, static_cast<std::uint16_t>(minutes / kMinutesPerHour));
    wire.assign(boost.minutesLeft, static_cast<std::uint16_t>(minutes % kMinutesPerHour));
}

/// A received boost of a kind that this client does not know is left out.
void timeLimitedBoosts(Wire& wire, ArrayList<AccordingTimeCountGameBufferInfo>& boosts) {
    // The whole list is read before anything is dropped, so an entry of an unknown kind still uses
    // up its own bytes and the entries after it stay aligned.
    wire.list(boosts, timeLimitedBoost);
    if (wire.reading()) {
        boosts.removeIf(
            [](const auto& boost) { return boost.kind == GameBufferMarkEnumType::None; });
    }
}

void rageSkill(Wire& wire, SingelRageSkillInfo& skill) {
    idAndFlag(wire, skill.rageSkillID, skill.enhanced);
}

/// One bit per role, the intruder's lowest.
void bossRoleMask(Wire& wire, ArrayList<GameRole>& roles) {
    // The position in this array is the bit number, so reordering it changes the format. New roles
    // can only go at the end.
    constexpr std::array kRoleOfBit{GameRoleIntruder, GameRoleTraitor, GameRoleGuard, GameRoleLord};
    unsigned mask = 0;
    for (std::size_t bit = 0; bit < kRoleOfBit.size(); ++bit) {
        // Intruder and guard together give bits 0 and 2, so 1 + 4 = 5. An empty list gives 0, and
        // a role listed twice still sets its bit once.
        mask |= roles.contains(kRoleOfBit[bit]) ? 1U << bit : 0;
    }
    wire.as<std::uint8_t>(mask);
    // Reading adds to the list without clearing it, so the list should start empty. Roles come
    // back in bit order, whatever order the sender held them in, and bits above the fourth are
    // ignored.
    for (std::size_t bit = 0; wire.reading() && bit < kRoleOfBit.size(); ++bit) {
        if ((mask >> bit & 1) != 0) {
            roles.add(kRoleOfBit[bit]);
        }
    }
}

void standing(Wire& wire, AccountInfo& account) {
    wire(account.playerID, account.nickName, account.portraitID, account.level);
    wire(account.currentExperience, account.levelExperience, account.gold, account.diamonds);
    wire(account.lordship, account.vipGrade, account.vipRechargeValue,
         account.vipNextGradeRechargeValue);
    wire(account.membership, account.membershipMinutesLeft, account.standardRank);
    // Sent explicitly as a signed 16-bit number, so a score below zero keeps its sign.
    wire.as<std::int16_t>(account.standardScore);
    recordsByRole(wire, account.standardRecords);
    wire(account.free1V1Rank, account.free1V1Score);
    oneVersusOneRecords(wire, account.free1V1Records);
    wire(account.ranked1V1Rank, account.ranked1V1Score);
    oneVersusOneRecords(wire, account.ranked1V1Records);
}

void heroesAndSkins(Wire& wire, AccountInfo& account) {
    wire.map<std::uint16_t>(account.heroes, [&wire](auto& heroID, HeroCardInfoStruct& hero) {
        wire(heroID, hero.practiceLevel, hero.practiceExperience, hero.practiceMaxExperience,
             hero.practiceStatus, hero.gotTheWay, hero.basePropertyInfo);
        // The skills are nested inside each hero's entry, between its properties and its bought
        // status.
        wire.list(hero.rageSkills, rageSkill);
        wire(hero.boughtStatus);
    });
    // Only the ids travel. The unnamed second parameter is the skin's value, which this layout
    // neither sends nor fills.
    wire.map<std::uint16_t>(account.ownedSkins, [&wire](auto& skinID, auto&) { wire(skinID); });
    wire.list<std::uint16_t>(account.defaultSkins,
                             [](Wire& entry, auto& worn) { entry(worn.heroID, worn.skinID); });
}

void cardsAndSkills(Wire& wire, AccountInfo& account) {
    wire.list(account.specialCards, [](Wire& entry, auto& card) {
        entry(card.specialCardID, card.price, card.configuredCount, card.upperLimit);
    });
    // The skill's id is the map key and travels once, in the same id-and-flag form that rageSkill
    // uses for a hero's skills.
    wire.map<std::uint8_t>(account.rageSkills, [&wire](auto& skillID, SingelRageSkillInfo& skill) {
        idAndFlag(wire, skillID, skill.enhanced);
        // The value holds the id as well, so it is copied from the key. This has to come after
        // idAndFlag, which is what reads the key.
        wire.assign(skill.rageSkillID, skillID);
    });
}

// Both hero sets come first, then the two runs of progress figures. Current and best values are
// mixed in those runs, so follow the order here and not the grouping in the account.
void modeProgress(Wire& wire, AccountInfo& account) {
    wire.set<std::uint8_t>(account.towerHeroes);
    wire.set<std::uint8_t>(account.asynchronous3V3Heroes);
    wire(account.hasNewFightRecord, account.moonCardRemaining, account.specialCardUses,
         account.towerFloor, account.asynchronous3V3Credit);
    wire(account.freeSpecialCardUseTime, account.towerBestFloor, account.multiplayerBestRank,
         account.multiplayerBestScore, account.asynchronous3V3BestRank,
         account.asynchronous3V3BestScore);
}

/// The new-mail byte is 1 while unread mail waits. Any other value is no new mail: the mail button
/// is not badged for a byte that is neither of the two.
void newMailFlag(Wire& wire, bool& hasNewMail) {
    std::uint8_t byte = hasNewMail ? 1 : 0;
    wire(byte);
    wire.assign(hasNewMail, byte == 1);
}

/// The start of both account replies. They part ways after it: neither is a prefix of the other.
void sharedAccountPart(Wire& wire, AccountInfo& account) {
    standing(wire, account);
    newMailFlag(wire, account.hasNewMail);
    ownedMedals(wire, account.medals);
    wire(account.missions);
    timeLimitedBoosts(wire, account.timeLimitedBoosts);
    wire.list<std::uint16_t>(account.unlockedPortraits);
    wire(account.shopPrices);
    heroesAndSkins(wire, account);
    wire(account.storyProgress);
    cardsAndSkills(wire, account);
    modeProgress(wire, account);
    // The last fields common to both replies. Anything added here lands in the middle of both,
    // ahead of their separate tails.
    wire(account.signedInToday, account.firstChargeDetails);
}

} // namespace

static std::array<std::uint16_t, 3> versionNumbers(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    std::array<std::uint16_t, 3> numbers{};
    for (std::uint16_t& number : numbers) {
        // With no digit left, find_first_of returns npos, and the minimum turns that into the
        // text's size. The text is then emptied instead of remove_prefix being asked for more than
        // there is.
        text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars leaves the number untouched when it does not fit, so it is capped here:
        // "70000" becomes 65535, not 0. On empty text the error is a different one and the 0
        // stands.
        if (error == std::errc::result_out_of_range) {
            number = std::numeric_limits<std::uint16_t>::max();
        }
        // Steps past the digits just used. After an overflow, end still lies behind the whole run,
        // so the next number starts at the next run and not within this one.
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

// The version text is parsed during construction and not kept, so the view need only be valid for
// this call.
LoginDeviceTeleRequest::LoginDeviceTeleRequest(std::string accountID, std::string accountName,
                                               std::string equipmentType, std::string accountType,
                                               std::string_view versionText, std::string macAddress,
                                               bool enteredGame)
    : accountID(std::move(accountID)),
      accountName(std::move(accountName)),
      equipmentType(std::move(equipmentType)),
      accountType(std::move(accountType)),
      clientVersion(versionNumbers(versionText)),
      macAddress(std::move(macAddress)),
      enteredGame(enteredGame) {}

void LoginDeviceTeleRequest::layout(Wire& wire) {
    wire(accountID, accountName, equipmentType, accountType);
    // The version goes out as three separate numbers, not as the text it came from.
    wire(clientVersion[0], clientVersion[1], clientVersion[2], macAddress, enteredGame);
}

// After the common part come the fields that only the login reply carries, apart from the praise
// flags, which the account reply has too.
void LoginDeviceTeleResponse::layout(Wire& wire) {
    sharedAccountPart(wire, account);
    wire(account.achievementsToCollect);
    bossRoleMask(wire, account.bossRoles);
    wire(account.praiseFlags, account.accountMark, account.festivalStoryProgress,
         account.oneVersusOneStreak);
}

void LoginAccountTeleRequest::layout(Wire& wire) {
    wire(account, password);
}

void RegisterAccountInfoTeleRequest::layout(Wire& wire) {
    wire(account, password);
}

void RegistRoleInfoTeleRequest::layout(Wire& wire) {
    wire(nickName);
}

// Here the praise flags follow the common part directly, while the login reply has other fields
// before them. The two tails cannot share a reader.
void GetAccountInfoTeleResponse::layout(Wire& wire) {
    sharedAccountPart(wire, account);
    wire(account.praiseFlags);
}

void GetNoBoughtHeroListResponse::layout(Wire& wire) {
    // Each hero read here has its id as the key, and the rest of its record is left as the map
    // created it.
    wire.map<std::uint16_t>(heroes, [&wire](auto& heroID, auto&) { wire(heroID); });
    wire.map<std::uint16_t>(skins, [&wire](auto& key, auto& skin) { wire(key, skin.value); });
    wire.set<std::uint16_t>(otherIDs);
}

void ResourceUpdateResponse::layout(Wire& wire) {
    // Each name is written by an explicit element function, which picks the text form with an
    // 8-bit parameter.
    wire.list<std::uint16_t>(
        resources, [](Wire& entry, std::string& name) { entry.text<std::uint8_t>(name); });
}

void ClientSendPlayerRegisterEmailLandInfoRequest::layout(Wire& wire) {
    wire(emailAddress, password, deviceInfo, macAddress);
}

void ClientSendPlayerModifyEmailLandPasswordInfoRequest::layout(Wire& wire) {
    wire(emailAddress, currentPassword, newPassword);
}

void ClientSendPlayerRetrieveEmailLandPasswordInfoRequest::layout(Wire& wire) {
    wire(emailAddress);
}

} // namespace grumbleton
