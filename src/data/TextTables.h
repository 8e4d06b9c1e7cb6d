#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ArrayList.h"
#include "data/DataRow.h"
#include "data/ErrorIds.h"

namespace grumbleton {

class DataSource;

/// The title and lines of a prompt.
struct ErrorMessageStruct {
    std::string ErrorMessageTitle;
    ArrayList<std::string> ErrorMessageContentList;
};

/// One article of a rule page.
struct RuleArticle {
    std::string title;
    std::vector<std::string> paragraphs;
};

/// Prompts, battle messages, loading tips, quick chat, explanation pages and rule pages.
class TextTables {
public:
    using QuickChatLog = std::map<std::int32_t, std::vector<std::string>>;

    /// The quick-chat groups that are not a hero's id.
    static constexpr std::int32_t kOfferedPhrases = -1;
    static constexpr std::int32_t kReceivedPhrases = 1;

    void readGameErrorMessageContentByPlist(const DataSource& source);
    void readMessageInfoByPlist(const DataSource& source);
    void readGameLoadingTipInfoByPlist(const DataSource& source);
    void readGameGuideMissionLabelInfoByPlist(const DataSource& source);
    void readGameRaidersLabelInfoByPlist(const DataSource& source);
    void readGameQuickChatLogByPlist(const DataSource& source);
    void readGameGeneralRuleInfoByPlist(const DataSource& source);
    void readGameRageRuleInfoByPlist(const DataSource& source);
    void readGameManualGlossaryInfoByPlist(const DataSource& source);

    /// An unknown id gives an empty record and is a recorded miss.
    ErrorMessageStruct getSpecifiedErrorMessageIDRelevanceErrorMessageContent(
        std::uint32_t id) const;
    const std::map<std::uint32_t, ErrorMessageStruct>& getAllErrorMessages() const {
        return errorMessages_;
    }

    /// "message.plist": a battle message's name to a text or a game-string key.
    const DataRow& getMessageWord() const { return messageWords_; }
    /// The text of a battle message. An unknown name gives the empty text and is a recorded miss.
    std::string battleMessage(std::string_view name) const;

    const DataRow& getGameLoadingTipInfoDictionary() const { return loadingTips_; }
    std::uint32_t loadingTipCount() const;
    std::string loadingTip(std::uint32_t index) const;

    const std::vector<DataRow>& getGameGuideMissionLabelInfoArray() const {
        return guideMissionLabels_;
    }

    /// One entry per topic; a topic's `items()` are its pages.
    const std::vector<DataRow>& getGamePlayExplainLayerLabelInfoArray() const {
        return explanationTopics_;
    }

    const QuickChatLog& getGameQuickChatLog() const { return quickChat_; }
    /// The empty text when the group has no such phrase: the index may come from another player.
    std::string quickChatPhrase(std::int32_t group, std::size_t index) const;

    /// The rule pages: the goal, the preparation and the course of play.
    const std::vector<RuleArticle>& getGameGeneralRuleInfo() const { return goalRules_; }
    const std::vector<RuleArticle>& getGameReadyRuleInfo() const { return preparationRules_; }
    const std::vector<RuleArticle>& getGameManualGlossaryInfo() const { return playRules_; }

private:
    std::map<std::uint32_t, ErrorMessageStruct> errorMessages_;
    DataRow messageWords_;
    const GameStringTable* strings_ = nullptr; ///< Set together with the message words.
    DataRow loadingTips_;
    std::vector<DataRow> guideMissionLabels_;
    std::vector<DataRow> explanationTopics_;
    QuickChatLog quickChat_;
    std::vector<RuleArticle> goalRules_;
    std::vector<RuleArticle> preparationRules_;
    std::vector<RuleArticle> playRules_;
};

} // namespace grumbleton
