/*
 * Checks the texts shown when the program cannot start: which language is chosen, whether each
 * message carries its values and fits the window, and what is said when texts are missing.
 * Language choice is tested with temporary settings files and a temporary locale. The wording is
 * tested on the packaged text files, read once per language and handed over as a map.
 */
#include "app/startup/StartupTexts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "app/ResourceFolders.h"
#include "app/startup/StartupError.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Utf8.h"
#include "data/Settings.h"

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

// The order matters: a position in this list is also used as the language code, with English at 0.
constexpr const char* kLanguages[] = {"en", "ch", "fra", "it", "de", "es", "ned", "ru"};

/// The files as the program carries them: baked from the same sources.
std::map<std::string, std::string> bakedFiles() {
    // An unreadable file becomes an empty text here and does not stop the test; the checks on the
    // titles and on the English keys would then fail.
    std::map<std::string, std::string> files;
    for (const char* language : kLanguages) {
        files[language] = readFile(packagedResourceRoot() / "android" / language / "plistFile" /
                                   "StartupTexts.plist")
                              .value_or("");
    }
    return files;
}

/// Sets the locale's variables for as long as it lives.
class Locale {
public:
    // All three variables are cleared first, because LC_ALL would override LC_MESSAGES and LANG
    // would stand in for it. A null argument thus means a system without any language set.
    explicit Locale(const char* messages) {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(variable)) {
                // The value is copied into a string before the variable is unset, as the pointer
                // from getenv may not outlast that.
                saved_.emplace_back(variable, value);
            }
            unsetenv(variable);
        }
        if (messages != nullptr) {
            setenv("LC_MESSAGES", messages, 1);
        }
    }
    ~Locale() {
        // Unset first, since the variable may not have existed before; if it did, the loop puts it
        // back.
        unsetenv("LC_MESSAGES");
        for (const auto& [variable, value] : saved_) {
            setenv(variable.c_str(), value.c_str(), 1);
        }
    }
    // A copy would restore the variables a second time, perhaps while another locale is in force.
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

std::string settingsWith(const std::string& stored) {
    return fmt::format("<plist><dict><key>{}</key><string>{}</string></dict></plist>",
                       SettingInfo::kStoreKey, stored);
}

// The player's stored choice first, then the system's language, then English.
TEST(StartupTexts, SpeakTheLanguageThatTheGameWouldChoose) {
    // A stored choice wins over the locale, as with "21:" under a German system. An empty, cut off
    // or unreadable setting counts as none, so the locale decides, and a locale without a
    // translation, such as Portuguese, ends in English.
    const struct {
        std::optional<std::string> settings; ///< None: no file.
        const char* locale;
        int language;
    } cases[] = {
        {settingsWith("21:"), "de_DE.UTF-8", LanguageCode::kSpanish},
        {settingsWith("4:"), nullptr, LanguageCode::kChinese},
        {std::nullopt, "ru_RU.UTF-8", LanguageCode::kRussian},
        {std::nullopt, "pt_BR.UTF-8", LanguageCode::kEnglish},
        {std::nullopt, nullptr, LanguageCode::kEnglish},
        {settingsWith(""), "fr_FR.UTF-8", LanguageCode::kFrench},
        {"<plist><dict><key>settingLayer", "it_IT.UTF-8", LanguageCode::kItalian},
        {"\x89PNG garbage", "nl_NL.UTF-8", LanguageCode::kDutch},
    };
    for (const auto& [settings, locale, language] : cases) {
        SCOPED_TRACE(settings.value_or("no file"));
        const TemporaryFolder folder;
        const fs::path file = folder.path() / "settings.plist";
        if (settings) {
            ASSERT_TRUE(writeFile(file, *settings));
        }
        // Must live until the choice is made, as its destructor brings the real locale back.
        const Locale system(locale);
        EXPECT_EQ(StartupTexts::chooseLanguage(file), language) << locale;
        EXPECT_EQ(readFile(file), settings) << "the file is only read";
    }
    const Locale system("zh_CN.UTF-8");
    EXPECT_EQ(StartupTexts::chooseLanguage({}), LanguageCode::kChinese) << "no data folder";
    // Root can read a file whatever its mode, so the case of a forbidden file makes sense just for
    // other users. The stored Spanish cannot be read there, and the Chinese locale set above
    // decides.
    if (geteuid() != 0) {
        const TemporaryFolder folder;
        ASSERT_TRUE(writeFile(folder.path() / "settings.plist", settingsWith("21:")));
        chmod((folder.path() / "settings.plist").c_str(), 0);
        EXPECT_EQ(StartupTexts::chooseLanguage(folder.path() / "settings.plist"),
                  LanguageCode::kChinese);
    }
}

/// Chinese characters take two columns.
int widestLine(const std::string& text) {
    int widest = 0;
    int columns = 0;
    for (const char32_t character : utf::decode(text)) {
        // A line break sets the count back to 0 while the widest value stays. "abc", a break and
        // two Chinese characters count 1, 2, 3, 0, 2, 4, so the result is 4.
        columns = character == U'\n' ? 0 : columns + (character >= U'\u2e80' ? 2 : 1);
        widest = std::max(widest, columns);
    }
    return widest;
}

TEST(StartupTexts, TellEachFailureWithItsValuesInLinesThatFitTheWindow) {
    const StartupTexts texts(bakedFiles());
    const std::optional<Plist> english = parsePlist(bakedFiles()["en"]);
    // Without enough English keys the loop below would check next to nothing and still pass.
    ASSERT_TRUE(english && english->count() > 5);
    for (int language = 0; language < std::ssize(kLanguages); ++language) {
        SCOPED_TRACE(kLanguages[language]);
        EXPECT_FALSE(texts.title(language).empty());
        // The title must equal the English one for language 0 and differ for the others, which
        // catches a text left untranslated.
        EXPECT_EQ(texts.title(language) == texts.title(0), language == 0);
        for (const std::string& key : english->keys()) {
            if (key == "Title") {
                continue;
            }
            // Two values are always given; a text with a single placeholder shows the first, the
            // path.
            const StartupError error("line", key,
                                     {"/home/player/.local/share/grumbleton", "EACCES"});
            const std::string told = texts.describe(language, error);
            SCOPED_TRACE(told);
            // A percent sign left over would mean a placeholder that was not filled.
            EXPECT_EQ(told.find('%'), std::string::npos);
            EXPECT_EQ(told == texts.describe(LanguageCode::kEnglish, error), language == 0);
            EXPECT_LE(widestLine(told), 64);
            // A text without placeholders is compared with the empty string, which is found in any
            // text.
            EXPECT_THAT(told, testing::HasSubstr(formatPlaceholders((*english)[key].text()).empty()
                                                     ? ""
                                                     : "/home/player/.local/share/grumbleton"));
            if (formatPlaceholders((*english)[key].text()).size() == 2) {
                EXPECT_THAT(told, testing::HasSubstr("EACCES"));
            }
        }
    }
}

TEST(StartupTexts, FallBackToEnglishAndThenToTheLineItself) {
    std::map<std::string, std::string> files = bakedFiles();
    files["ru"] = "<plist><dict><key>Title</key><str"; // damaged
    files.erase("de");
    const StartupTexts texts(files);
    EXPECT_EQ(texts.title(LanguageCode::kRussian), "Grumbleton cannot start");
    EXPECT_EQ(texts.title(LanguageCode::kGerman), "Grumbleton cannot start");
    // A code outside the list must fall back to English too, not read past the end.
    EXPECT_EQ(texts.title(99), "Grumbleton cannot start");
    EXPECT_THAT(texts.describe(LanguageCode::kFrench, std::runtime_error("disk on fire")),
                testing::AllOf(testing::HasSubstr("disk on fire"),
                               testing::Not(testing::HasSubstr("Something"))));
    // For an unknown key the error's own line is still told, in brackets.
    EXPECT_THAT(texts.describe(LanguageCode::kEnglish, StartupError("odd", "NoSuchText")),
                testing::HasSubstr("(odd)"));
    // With no texts at all, not even English, the bare message of the exception is what remains.
    EXPECT_EQ(StartupTexts({}).describe(LanguageCode::kChinese, std::runtime_error("no texts")),
              "no texts");
}

} // namespace
} // namespace grumbleton
