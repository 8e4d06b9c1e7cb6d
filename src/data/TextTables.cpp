/*
 * Loads the game's message, tip, chat and rule texts from plist files and looks some of them up by
 * id, name or position. Each read method replaces what its table held before, so it can be called
 * again. Quick chat phrases are translated while loading, whereas battle messages keep their
 * string keys and are translated at each lookup. Failed lookups of error and battle messages are
 * recorded as misses.
 */
#include "data/TextTables.h"

#include <fmt/core.h>

#include "base/ResourceMisses.h"
#include "data/DataSource.h"
#include "data/Lookup.h"

namespace grumbleton {
namespace {

std::vector<RuleArticle> readArticles(const DataSource& source, const std::string& fileName) {
    std::vector<RuleArticle> articles;
    for (const DataRow& row : source.rows(fileName)) {
        articles.push_back({row.readStringForPlistKey("RuleInfoArticleTitle"),
                            row.readArrayForPlistKey("RuleInfoSubtitleTitle")});
    }
    return articles;
}

} // namespace

void TextTables::readGameErrorMessageContentByPlist(const DataSource& source) {
    errorMessages_.clear();
    for (const DataRow& row : source.rows("GameErrorMessageInfo.plist")) {
        // emplace keeps the first row when an id occurs twice.
        errorMessages_.emplace(
            row.integer<std::uint32_t>("ErrorMessageID"),
            ErrorMessageStruct{row.readStringForPlistKey("ErrorMessageTitle"),
                               row.readArrayForPlistKey("ErrorMessageContentList")});
    }
}

void TextTables::readMessageInfoByPlist(const DataSource& source) {
    messageWords_ = source.dictionary("message.plist");
    // Only a pointer is kept, so the source's strings must outlive the calls to battleMessage.
    strings_ = &source.strings();
}

void TextTables::readGameLoadingTipInfoByPlist(const DataSource& source) {
    loadingTips_ = source.dictionary("GameLoadingTipInfo.plist");
}

void TextTables::readGameGuideMissionLabelInfoByPlist(const DataSource& source) {
    guideMissionLabels_ = source.rows("GameGuideMissionLabelInfo.plist");
}

void TextTables::readGameRaidersLabelInfoByPlist(const DataSource& source) {
    explanationTopics_ = source.rows("GameBtnExplainLabelInfo.plist");
}

void TextTables::readGameQuickChatLogByPlist(const DataSource& source) {
    const DataRow file = source.dictionary("QuickChatLog.plist");
    quickChat_.clear();
    for (const std::string& key : file.keys()) {
        for (const DataRow& phrase : file.rows(key)) {
            // The file's keys are numbers written as text, and the phrases of a group keep their
            // order in the file, since they are looked up by index.
            quickChat_[toInt(key)].push_back(source.strings().getUiStringForKey(phrase.text()));
        }
    }
}

void TextTables::readGameGeneralRuleInfoByPlist(const DataSource& source) {
    goalRules_ = readArticles(source, "GameGoalRuleInfo.plist");
}

void TextTables::readGameRageRuleInfoByPlist(const DataSource& source) {
    preparationRules_ = readArticles(source, "GameReadyRuleInfo.plist");
}

void TextTables::readGameManualGlossaryInfoByPlist(const DataSource& source) {
    playRules_ = readArticles(source, "GamePlayRuleInfo.plist");
}

ErrorMessageStruct TextTables::getSpecifiedErrorMessageIDRelevanceErrorMessageContent(
    std::uint32_t id) const {
    const ErrorMessageStruct* message = findRecord(errorMessages_, id);
    if (message == nullptr) {
        recordResourceMiss("error message", std::to_string(id));
    }
    return copyOrEmpty(message);
}

std::string TextTables::battleMessage(std::string_view name) const {
    // This check also guards strings_, which is set together with the words.
    if (!messageWords_.has(name)) {
        recordResourceMiss("battle message", name);
        return {};
    }
    return strings_->getUiStringForKey(messageWords_.plainText(name));
}

std::uint32_t TextTables::loadingTipCount() const {
    // A negative count becomes 0 here; cast directly, -1 would turn into 4294967295 tips.
    return static_cast<std::uint32_t>(
        std::max(0, loadingTips_.integer("GameLoadingTipInfoCountNumber")));
}

// Index 3 reads the key GameLoadingTipInfo_3.
std::string TextTables::loadingTip(std::uint32_t index) const {
    return loadingTips_.readStringForPlistKey(fmt::format("GameLoadingTipInfo_{}", index));
}

// An unknown group or an index past its end gives an empty string, with no miss recorded.
std::string TextTables::quickChatPhrase(std::int32_t group, std::size_t index) const {
    const std::vector<std::string>* phrases = findRecord(quickChat_, group);
    return phrases != nullptr && index < phrases->size() ? (*phrases)[index] : std::string();
}

} // namespace grumbleton
