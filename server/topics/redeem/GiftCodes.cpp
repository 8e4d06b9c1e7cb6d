/*
 * Reads the gift codes from a JSON file and checks them strictly. readGiftCodes opens the file and
 * passes each entry to giftCodeOf, which uses attachmentsOf and textsOf for the nested lists and
 * falls back on usualGiftTexts for the words. Failed checks go through require, which throws
 * GiftCodeFileError, so one bad entry rejects the whole file instead of being skipped. Codes are
 * kept in capitals, so a typed code should pass through capitalsOf before it is looked up.
 */
#include "server/topics/redeem/GiftCodes.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <fstream>

#include "data/Settings.h"
#include "server/store/Document.h"

namespace grumbleton::server {

void describe(Document& field, RedeemedCodes& redeemed) {
    field("codes", redeemed.codes);
}

namespace {

// The error text in giftCodeOf spells out this limit in words, so the two have to change together.
constexpr std::size_t kLongestCode = 8;

// The keys that the file uses for its languages. Some have three letters, such as "fra" and "ned",
// and a key not listed here makes textsOf reject the file.
const std::map<std::string, std::int32_t>& languageKeys() {
    static const std::map<std::string, std::int32_t> keys = {
        {"en", LanguageCode::kEnglish}, {"ch", LanguageCode::kChinese},
        {"fra", LanguageCode::kFrench}, {"it", LanguageCode::kItalian},
        {"de", LanguageCode::kGerman},  {"es", LanguageCode::kSpanish},
        {"ned", LanguageCode::kDutch},  {"ru", LanguageCode::kRussian}};
    return keys;
}

void require(bool holds, const std::string& what) {
    if (!holds) {
        throw GiftCodeFileError("gift codes: " + what);
    }
}

std::int64_t numberOr(const Json::Value& entry, const char* name, std::int64_t fallback) {
    // Only a name that is absent gets the fallback. One that is there with null or a text fails
    // the check below.
    if (!entry.isMember(name)) {
        return fallback;
    }
    require(entry[name].isIntegral(), std::string(name) + " is not a whole number");
    return entry[name].asInt64();
}

ArrayList<SingleEmailRewardInfo> attachmentsOf(const Json::Value& list) {
    require(list.isArray(), "attachments are not a list");
    ArrayList<SingleEmailRewardInfo> attachments;
    for (const Json::Value& each : list) {
        require(each.isObject(), "an attachment is not an object");
        // The fallback of -1 lies outside both ranges, so a missing kind or amount is refused by
        // the same check as a wrong one.
        const std::int64_t kind = numberOr(each, "kind", -1);
        const std::int64_t amount = numberOr(each, "amount", -1);
        // The limits are those of the types cast to below: an amount of 4294967296 would otherwise
        // become 0.
        require(kind >= 0 && kind <= 255 && amount > 0 && amount <= 0xFFFFFFFF,
                "an attachment's kind or amount is out of range");
        attachments.add({static_cast<std::uint8_t>(kind), 0, static_cast<std::uint32_t>(amount)});
    }
    return attachments;
}

std::map<std::int32_t, MailText> textsOf(const Json::Value& mail) {
    require(mail.isObject(), "a mail is not an object");
    std::map<std::int32_t, MailText> texts;
    for (const std::string& key : mail.getMemberNames()) {
        const auto language = languageKeys().find(key);
        require(language != languageKeys().end(), "unknown language " + key);
        const Json::Value& text = mail[key];
        // The object test has to stand first, since JsonCpp looks up a member by name only in an
        // object or null. A missing title reads as null and fails the test for a text.
        require(text.isObject() && text["title"].isString(), "a mail has no title");
        MailText words{.title = text["title"].asString()};
        // The body may be left out; the mail then has a title and no paragraphs.
        for (const Json::Value& paragraph : text.get("body", Json::arrayValue)) {
            require(paragraph.isString(), "a paragraph is not a text");
            words.paragraphs.push_back(paragraph.asString());
        }
        texts[language->second] = std::move(words);
    }
    return texts;
}

GiftCode giftCodeOf(const Json::Value& entry) {
    require(entry.isObject() && entry["code"].isString(), "a code has no text");
    const std::string code = entry["code"].asString();
    require(isWellFormedGiftCode(code), "a code is not one to eight letters and digits");
    GiftCode gift{.code = capitalsOf(code),
                  .attachments = attachmentsOf(entry.get("attachments", Json::arrayValue)),
                  .from = numberOr(entry, "from", 0),
                  .until = numberOr(entry, "until", 0)};
    const std::int64_t level = numberOr(entry, "level", 0);
    // Checked before the cast to one byte, which would turn 256 into 0.
    require(level >= 0 && level <= 255, "a level is out of range");
    gift.level = static_cast<std::uint8_t>(level);
    // A mail in the file replaces the usual texts as a whole and isn't merged with them. An entry
    // that has only "de" is therefore refused by the next check.
    gift.texts = entry.isMember("mail") ? textsOf(entry["mail"]) : usualGiftTexts();
    require(gift.texts.contains(LanguageCode::kEnglish), "a mail lacks its English words");
    return gift;
}

} // namespace

// Counts and tests bytes, with plain ranges that don't depend on the locale. An accented letter in
// UTF-8 is refused, as is an empty code.
bool isWellFormedGiftCode(std::string_view code) {
    return !code.empty() && code.size() <= kLongestCode && std::ranges::all_of(code, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

std::string capitalsOf(std::string_view code) {
    std::string capitals(code);
    for (char& c : capitals) {
        if (c >= 'a' && c <= 'z') {
            // For 'b' this is 98 - 97 + 65 = 66, which is 'B'. Digits and capitals are left as
            // they are.
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return capitals;
}

std::map<std::string, GiftCode> readGiftCodes(const std::filesystem::path& file) {
    std::map<std::string, GiftCode> codes;
    std::error_code missing;
    // The error_code form of exists doesn't throw. A path that can't be examined counts as
    // missing, and the server then has no codes.
    if (file.empty() || !std::filesystem::exists(file, missing)) {
        return codes;
    }
    std::ifstream in(file, std::ios::binary);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    require(in && Json::parseFromStream(builder, in, &root, &errors), "not JSON: " + errors);
    require(root.isObject() && root["codes"].isArray(), "no list of codes");
    for (const Json::Value& entry : root["codes"]) {
        GiftCode gift = giftCodeOf(entry);
        // Copied before the move, because the gift may be emptied before the map has taken its
        // key.
        const std::string key = gift.code;
        // The key is in capitals, so "Beer7" and "BEER7" count as the same code and the second is
        // refused.
        require(codes.emplace(key, std::move(gift)).second, "a code is listed twice");
    }
    return codes;
}

// Used when an entry has no mail of its own. The English words must stay, since giftCodeOf
// requires them here as well.
std::map<std::int32_t, MailText> usualGiftTexts() {
    return {
        {LanguageCode::kEnglish,
         {"Your gift", {"The landlord kept this behind the bar for you.", "Cheers!"}}},
        {LanguageCode::kChinese, {"你的礼物", {"掌柜把这份礼物留在柜台后面等你。", "干杯！"}}},
        {LanguageCode::kFrench,
         {"Votre cadeau", {"Le tavernier vous l'a gardé derrière le comptoir.", "Santé !"}}},
        {LanguageCode::kItalian,
         {"Il tuo regalo", {"L'oste l'ha tenuto per te dietro il bancone.", "Salute!"}}},
        {LanguageCode::kGerman,
         {"Dein Geschenk", {"Der Wirt hat es dir hinter dem Tresen aufbewahrt.", "Prost!"}}},
        {LanguageCode::kSpanish,
         {"Tu regalo", {"El tabernero te lo guardó detrás de la barra.", "¡Salud!"}}},
        {LanguageCode::kDutch,
         {"Je cadeau", {"De waard heeft het achter de tap voor je bewaard.", "Proost!"}}},
        {LanguageCode::kRussian,
         {"Твой подарок", {"Трактирщик приберёг его для тебя за стойкой.", "Будем здоровы!"}}},
    };
}

} // namespace grumbleton::server
