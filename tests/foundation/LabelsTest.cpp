#include "base/SearchPaths.h"
#include "base/Utf8.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/Settings.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/RichText.h"
#include "foundation/Build.h"
#include "foundation/labels/ColorLabelLayer.h"
#include "foundation/labels/ColorLabelTTF.h"
#include "foundation/labels/DynamicUptateLabel.h"
#include "foundation/labels/MessageLayer.h"
#include "foundation/labels/NumCountDownLabel.h"
#include "foundation/labels/SharedScale.h"
#include "foundation/labels/SuperRichText.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using ::testing::ElementsAre;

// Builds markup through the code under test; the markup test pins the exact format with a literal,
// so a change of format shows up there.
std::string tagged(Color color, std::string_view text) {
    return ColorMarkup::getHexStringWithColor(color, text);
}

class LabelsTest : public ScreenTest {
protected:
    // Runs after each test, passed or failed, since gtest builds a new fixture for each one.
    ~LabelsTest() override { GameConfigDataManage::purgePlistDataManager(); }

    // Sets the language in two places, the fixture's and the stored settings. Labels made earlier
    // are not rebuilt, so call this before creating the ones to check.
    void useChinese() {
        useLanguage("ch");
        gameData().getSettingInfo()->CurrentLanguageType = LanguageCode::kChinese;
    }

    /// By glyph tag: "r" for red, "g" for green, "." for any other colour and " " for no glyph.
    static std::string colorsOf(const Node* label) {
        std::string colors;
        for (const Node* glyph : label->getChildren()) {
            // Pads up to the glyph's index, so a newline leaves a gap: tags 0, 2, 3 give "r r.".
            // The children must come in rising tag order, as a lower tag would cut off what is
            // already written.
            colors.resize(glyph->getTag(), ' ');
            colors += glyph->getColor() == kRed ? 'r' : glyph->getColor() == kGreen ? 'g' : '.';
        }
        return colors;
    }

    /// The text of each row, without the unseen space that starts it.
    std::vector<std::string> rowsOf(SuperRichText* text) const {
        std::vector<std::string> rows;
        for (RichText* row : findAll<RichText>(text)) {
            // Added before the runs are read, so a row without visible text still counts, as
            // between two <br/>.
            rows.emplace_back();
            for (const LabelTTF* run : findAll<LabelTTF>(row)) {
                rows.back() += run->getOpacity() > 0 ? run->getString() : "";
            }
        }
        return rows;
    }

    /// Each text that the label shows in the next second.
    std::vector<std::string> watch(const Label* label) {
        // Starts with the text before the first frame. Repeats in a row are merged, so a value
        // held for several frames is listed once.
        std::vector<std::string> shown{label->getString()};
        for (int frame = 0; frame < 40; ++frame) {
            step();
            if (label->getString() != shown.back()) {
                shown.push_back(label->getString());
            }
        }
        return shown;
    }
};

TEST_F(LabelsTest, MarkupColoursTheTaggedGlyphsAndSurvivesBadInput) {
    // A "\\n" is a backslash and an n, which the label turns into one newline that keeps its place
    // in the count. A colour that is not six digits is dropped with its tags, while an unclosed
    // tag is shown as it stands, 21 glyphs long. The stray byte becomes U+FFFD, which has no glyph
    // here but still counts, so the red falls on "a".
    const struct {
        std::string markup;
        std::string shown;
        std::string colors;
    } cases[] = {
        {R"(<c value = "ff0000">AB</c>CD)", "ABCD", "rr.."},
        {tagged(kGreen, "A") + "x" + tagged(kRed, "B"), "AxB", "g.r"},
        {"Эль " + tagged(kRed, "да"), "Эль да", "....rr"},
        {tagged(kRed, "a\\nb") + "c", "a\nbc", "r r."},
        {tagged(kRed, "") + "a", "a", "."},
        {R"(<c value = "f00">a</c>)" + tagged(kRed, "b"), "ab", ".r"},
        {R"(<c value = "ff0000">a)", R"(<c value = "ff0000">a)", std::string(21, '.')},
        {"\xE4" + tagged(kRed, "a") + "b", "\uFFFDab", " r."},
    };
    for (const auto& [markup, shown, colors] : cases) {
        const auto* label = ColorLabelBMFont::create(markup, kFontCaption);
        EXPECT_EQ(label->getString(), shown);
        EXPECT_EQ(colorsOf(label), colors) << markup;
    }
    EXPECT_EQ(tagged({255, 16, 0}, "x"), R"(<c value = "ff1000">x</c>)");
    EXPECT_EQ(ColorMarkup::getColorWithHexString("0a0b0c"), Color(10, 11, 12));
    // One bad digit spoils the whole colour, not just its own channel.
    EXPECT_EQ(ColorMarkup::getColorWithHexString("0a0b0z"), kWhite);
    // Byte 2 lies inside 中, which takes bytes 1 to 3; the character that has been begun counts, so
    // the result is 2.
    EXPECT_EQ(ColorMarkup::getUTF8PosFromBytePos("a中b", 2), 2);
}

TEST_F(LabelsTest, ColoursStayThroughWrappingRecolouringAndNewText) {
    auto* label = ColorLabelBMFont::create("ale " + tagged(kRed, "and") + " pie", kFontCaption);
    // Narrower than any glyph, so each space becomes a line break, seen as a gap in the colours.
    // The green set next reaches the untagged words but leaves the tagged one red.
    label->setWrapWidth(1);
    label->setColor(kGreen);
    EXPECT_EQ(colorsOf(label), "ggg rrr ggg");
    label->setString(tagged(kRed, "ale") + " and pie");
    EXPECT_EQ(colorsOf(label), "rrr ggg ggg");

    label->setScale(0.5f);
    // The content size includes the node's scale while getWidth() does not: three lines of 20 at
    // half scale make 30.
    EXPECT_EQ(label->getContentSize(), Size(label->getWidth() / 2, 30));
}

TEST_F(LabelsTest, OnlyChineseBreaksInsideWordsAndLeavesNewlinesUncounted) {
    // Builds a new label on each call, so the second one is made under the Chinese setting.
    const auto longWord = [] {
        auto* label = ExLabelBMFont::create("tankard", kFontBody, 50);
        label->setLineBreakWithoutSpace(true);
        return label;
    };
    EXPECT_EQ(longWord()->getLineCount(), 1);
    useChinese();
    EXPECT_EQ(longWord()->getLineCount(), 2);

    const auto* label =
        ColorLabelBMFont::create("你\\n好" + tagged(kRed, "酒馆") + "人", kFontChat, kWhite, 50);
    EXPECT_EQ(label->getLineCount(), 3);
    // Five glyphs without a gap: here the newline takes no index, unlike in the markup test, and
    // the red must still land on 酒馆.
    EXPECT_EQ(colorsOf(label), "..rr.");
}

TEST_F(LabelsTest, ATextThatWouldShrinkMuchIsToldApartFromOneThatFitsNearly) {
    const float wide = ExLabelBMFont::create("The Grumbling Goat", kFontBody)->getWidth();
    // The third argument is the text's scale. Widths of 1 and 0.85 stay above the 0.8 bound and
    // 0.75 falls below it; at scale 2, a box of 1.5 widths again leaves 1.5 / 2 = 0.75.
    EXPECT_FALSE(shrinksBelow("The Grumbling Goat", kFontBody, 1, wide, 0.8F));
    EXPECT_FALSE(shrinksBelow("The Grumbling Goat", kFontBody, 1, wide * 0.85F, 0.8F));
    EXPECT_TRUE(shrinksBelow("The Grumbling Goat", kFontBody, 1, wide * 0.75F, 0.8F));
    EXPECT_TRUE(shrinksBelow("The Grumbling Goat", kFontBody, 2, wide * 1.5F, 0.8F));

    // Two lines of the font are twice as tall as one.
    const auto* twoLines = ExLabelBMFont::create("ale pie", kFontBody, 1);
    ASSERT_EQ(twoLines->getLineCount(), 2);
    EXPECT_FLOAT_EQ(lineHeight(kFontBody, 1.5F), twoLines->getHeight() * 1.5F / 2);
}

TEST_F(LabelsTest, ANameOnAPlateNarrowsItsLettersBeforeTheyShrinkAndWrapsOnlyBetweenWords) {
    constexpr float kScale = 1.1F;
    // Measured with the scale applied, so the box widths below are multiples of the word as drawn.
    const float word = ExLabelBMFont::create("Trunkenbold", kFontBody)->getWidth() * kScale;
    const float line = lineHeight(kFontBody, kScale);
    struct Case {
        std::string_view name;
        float boxWidth;
        int boxLines;
        float narrowing; ///< Of the letters' width to their height.
        int lines;
        bool fullHeight;
    };
    // Letters narrow to 0.72 of their width at the least. At 0.9 of the word that is enough and
    // they keep their height; at 0.5 they stop at 0.72 and must also shrink, to about 0.5 / 0.72 =
    // 0.69 of the height. Two words in a box of 1.1 words wrap instead and are not narrowed.
    for (const Case& c : {
             Case{"Trunkenbold", word * 1.2F, 2, 1, 1, true},
             Case{"Trunkenbold", word * 0.9F, 2, 0.9F, 1, true},
             Case{"Trunkenbold", word * 0.5F, 2, 0.72F, 1, false},
             Case{"Trunkenbold Trunkenbold", word * 1.1F, 2, 1, 2, true},
             // A plate of one line narrows the whole name.
             Case{"Trunkenbold Trunkenbold", word * 1.8F, 1, 0.9F, 1, true},
         }) {
        SCOPED_TRACE(testing::Message() << c.name << " in " << c.boxWidth / word);
        auto* label = ExLabelBMFont::create(c.name, kFontBody);
        label->setScale(kScale);
        fitNameToPlate(label, {c.boxWidth, static_cast<float>(c.boxLines) * line});

        // The node's vertical scale stays put even when the letters shrink; that shrinking can be
        // seen in getDrawnSize() alone.
        EXPECT_FLOAT_EQ(label->getScaleY(), kScale);
        EXPECT_NEAR(label->getScaleX() / label->getScaleY(), c.narrowing, 0.02F);
        EXPECT_EQ(label->getLineCount(), c.lines);
        EXPECT_LE(label->getDrawnSize().width, c.boxWidth + 0.5F);
        EXPECT_EQ(label->getDrawnSize().height > c.lines * line - 0.5F, c.fullHeight);
    }
}

TEST_F(LabelsTest, CaptionsSideBySideTakeTheSmallestSizeAndKeepTheirNarrowingAndMirroring) {
    auto* shrunk = ExLabelBMFont::create("Восполнить", kFontBody);
    shrunk->setScale(1.2F);
    auto* narrowed = ExLabelBMFont::create("Trunkenbold", kFontBody);
    // Mirrored by the minus and narrowed to 0.8. At the shared size of 1.2 this must become -0.96,
    // with the sign and the ratio kept.
    narrowed->setScale(-1.9F * 0.8F, 1.9F);
    auto* whole = ExLabelBMFont::create("Ja", kFontBody);
    whole->setScale(1.9F);

    shareSmallestScale({whole, narrowed, shrunk});

    for (const ExLabelBMFont* label : {shrunk, narrowed, whole}) {
        EXPECT_FLOAT_EQ(label->getScaleY(), 1.2F);
    }
    EXPECT_FLOAT_EQ(whole->getScaleX(), 1.2F);
    EXPECT_FLOAT_EQ(narrowed->getScaleX(), -1.2F * 0.8F);
}

// A caption kept to its button's width keeps its node's scale and shrinks its letters: the others
// take the size its letters are drawn at.
TEST_F(LabelsTest, CaptionsSideBySideTakeTheSizeOfOneShrunkToItsWidth) {
    auto* kept = ExLabelBMFont::create("Ankündigungen", kFontBody);
    kept->setScale(1.3F);
    kept->shrinkToFit(100);
    auto* roomy = ExLabelBMFont::create("Code", kFontBody);
    roomy->setScale(1.3F);
    roomy->shrinkToFit(100);
    // Shrunk too, though less: at a smaller node scale it would need less shrinking.
    auto* squeezed = ExLabelBMFont::create("Gutscheine", kFontBody);
    squeezed->setScale(1.3F);
    squeezed->shrinkToFit(100);
    // Read before sharing, which changes the sizes. The two assertions make sure that the captions
    // start at three different heights, as equal ones would prove nothing.
    const float drawn = kept->getDrawnSize().height;
    ASSERT_LT(drawn, squeezed->getDrawnSize().height);
    ASSERT_LT(squeezed->getDrawnSize().height, roomy->getDrawnSize().height);

    shareSmallestScale({roomy, squeezed, kept});

    for (const ExLabelBMFont* label : {roomy, squeezed, kept}) {
        EXPECT_NEAR(label->getDrawnSize().height, drawn, 0.01F) << label->getString();
        EXPECT_LE(label->getDrawnSize().width, 100.01F) << label->getString();
    }
}

TEST_F(LabelsTest, EveryFontOfEveryLanguageCanNameTheLanguages) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        // Has to come before the load, so that the font is the one of this language. The sample
        // holds spaces too, so a font needs a glyph for the space as well.
        useLanguage(language);
        for (const char* name : {kFontCaption, kFontAmount, kFontBody, kFontTitle, kFontBadge}) {
            const auto font = BitmapFont::load(name);
            for (const char32_t character : utf::decode("中文 Français Русский Español Größe")) {
                EXPECT_NE(font->findGlyph(character), nullptr) << language << " " << name;
            }
            EXPECT_LT(font->getKerning(U'A', U'V'), 0);
        }
    }
}

TEST_F(LabelsTest, TypedPartsTakeTheirValuesInOrder) {
    gameData().loadLoginData();
    const std::string boss = languageText().getBOSS();
    const std::string heart = languageText().getSuitHeart();
    // A part of no known type, such as " is ", is copied and uses no value. A suit_number uses
    // two: the first takes "no suit" and "3" and yields nothing, the second takes the heart and
    // "7", both red. That leaves "Bash" for card, and number, with the values used up, gets an
    // empty text.
    EXPECT_EQ(ColorMarkup::joinTypedParts(
                  {"player", " is ", "role", "suit_number", "suit_number", "card", "number"},
                  {"Grub", boss, "no suit", "3", heart, "7", "Bash"}),
              tagged({119, 221, 236}, "Grub") + " is " + tagged({221, 67, 6}, boss) +
                  tagged(kRed, heart) + tagged(kRed, "7") + tagged({230, 206, 3}, "Bash") +
                  tagged({230, 206, 3}, ""));
}

TEST_F(LabelsTest, AColumnFillsFromTheTopAndThenGrows) {
    auto* column = ColorLabelLayer::create({300, 100});
    auto* first = ColorLabelBMFont::create("a", kFontCaption);
    first->setScale(1.5f);
    column->addColorLabel(first);
    // One line of 20 at scale 1.5 is 30 high, so it sits at 100 - 30 = 70. The four lines added
    // below need 80 more; 110 exceeds the column, which grows to it and lifts the first label to
    // 80.
    EXPECT_EQ(first->getPositionY(), 70);
    EXPECT_NEAR(first->getBoundingBox().minX(), 0, 0.01f);

    auto* second = ColorLabelBMFont::create("a\\nb\\nc\\nd", kFontCaption);
    column->addColorLabel(second);
    EXPECT_EQ(column->getContentSize(), Size(300, 110));
    EXPECT_EQ(first->getPositionY(), 80);
    EXPECT_EQ(second->getPositionY(), 0);
}

TEST_F(LabelsTest, TrueTypeFallsBackToTheBundledFacesAndWrapsToItsDimensions) {
    auto* label = add(LabelTTF::create("一", "No Such Face", 200), {300, 300});
    EXPECT_EQ(label->getContentSize(), Size(200, 250));
    const Image picture = capture();
    // The character is a single level stroke, so the column through its middle meets white just
    // for the stroke's thickness. A count near zero would mean that nothing was drawn.
    int inked = 0;
    for (int y = 250; y < 350; ++y) {
        inked += colorAt(picture, {300, y}) == kWhite ? 1 : 0;
    }
    EXPECT_THAT(inked, ::testing::AllOf(::testing::Gt(5), ::testing::Lt(40))) << "one level stroke";

    // Two characters of 20 fit into 45, so five take three lines of 25. The height of 0 sets no
    // limit.
    EXPECT_EQ(LabelTTF::create("一二三四五", "Arial", 20, {45, 0})->getContentSize(), Size(45, 75));
}

TEST_F(LabelsTest, TrueTypeMarkupIsCutBetweenCharactersEvenWhenNothingFits) {
    // No character fits a width of 1, yet each line takes one, which gives four lines of 25. The
    // Cyrillic letters are two bytes each, so a cut by bytes would break them.
    auto* label = add(ColorLabelTTF::create("Эль" + tagged(kRed, "酒"), "", 20, 1, kWhite, false));
    EXPECT_THAT(visibleTexts(label), ElementsAre("Э", "л", "ь", "酒"));
    EXPECT_EQ(label->getContentSize(), Size(1, 100));
    EXPECT_EQ(label->getChildByTag(2)->getColor(), kRed);
}

TEST_F(LabelsTest, RichTextCutsRowsByBytesBetweenWordsOrElseBetweenCharacters) {
    // The limit counts UTF-8 bytes. "Кружка" is 12 and the space makes 13, so a limit of 14 ends
    // inside "э" and the cut goes back to the space. "a你" is 4 bytes and another character would
    // make 7. With a limit of 0 a row still takes one character. A leading space is no place to
    // cut, as the row before it would be empty.
    const struct {
        const char* markup;
        int pieceLength;
        std::vector<std::string> rows;
    } cases[] = {
        {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        {"The tavern keeper pours", 10, {"The tavern", "keeper", "pours"}},
        {"Кружка эля", 14, {"Кружка", "эля"}},
        {"a Unbelievably", 5, {"a", "Unbel", "ievab", "ly"}},
        {"a你好吗", 5, {"a你", "好", "吗"}},
        {"你a", 0, {"你", "a"}},
        {"The cellar door creaks", 10, {"The cellar", "door", "creaks"}},
        {"Эль тёплый", 12, {"Эль", "тёплый"}},
        {" leading", 4, {" lea", "ding"}},
        {"a<br/><br/>b &amp; c<b>unknown</b>", 80, {"a", "", "b & c"}},
        {"<font>never closed", 80, {""}},
    };
    for (const auto& [markup, pieceLength, rows] : cases) {
        auto* text = add(SuperRichText::create(markup, 20, pieceLength));
        EXPECT_EQ(rowsOf(text), rows);
        EXPECT_EQ(text->getHeight(), 25.0f * static_cast<float>(rows.size()));
    }
}

TEST_F(LabelsTest, RichTextWrapsBetweenWordsAndCutsOnlyAWordLongerThanTheLine) {
    const auto runsOf = [this](std::vector<std::string> pieces, float width) {
        auto* text = add(RichText::create());
        for (std::string& piece : pieces) {
            text->pushBackElement(RichElementText{.text = std::move(piece), .fontSize = 20});
        }
        text->setLineWidth(width);
        text->formatText();
        return visibleTexts(text);
    };
    const std::string sentence = "The tavern keeper pours a beer for the weary traveller";
    const std::vector<std::string> english =
        runsOf({"The tavern keeper ", "pours a beer for the weary traveller"}, 120);
    // Makes sure that the text did wrap, without which the checks on the runs would say little.
    ASSERT_GT(english.size(), 3u);
    std::string joined;
    for (const std::string& run : english) {
        // Each run holds whole words: it starts a word and ends one.
        const std::size_t start = joined.empty() ? 0 : joined.size();
        joined += run;
        EXPECT_NE(run.front(), ' ') << run;
        EXPECT_TRUE(start == 0 || sentence[start - 1] == ' ') << run;
        EXPECT_TRUE(joined.size() == sentence.size() || sentence[joined.size()] == ' ' ||
                    run.back() == ' ')
            << run;
        // A space dropped at a line's end is in no run. Putting it back keeps joined.size() usable
        // as an index into the sentence for the next run.
        while (joined.size() < sentence.size() && sentence[joined.size()] == ' ') {
            joined += ' ';
        }
    }
    EXPECT_EQ(joined, sentence);
    EXPECT_GT(runsOf({"Unbelievably"}, 30).size(), 1u) << "a word wider than the line is cut";
    EXPECT_THAT(runsOf({"你好吗"}, 25), ElementsAre("你", "好", "吗"));
}

TEST_F(LabelsTest, ARichTextFontHoldsOnlyInsideItsElement) {
    add(SuperRichText::create(R"(<font size="30" color="#00ff7F">in</font>out)", 20, 80));
    const auto* inside = dynamic_cast<LabelTTF*>(findByText("in"));
    const auto* outside = dynamic_cast<LabelTTF*>(findByText("out"));
    EXPECT_EQ(std::pair(inside->getFontSize(), inside->getColor()),
              std::pair(30.0f, Color(0, 255, 127)));
    EXPECT_EQ(std::pair(outside->getFontSize(), outside->getColor()), std::pair(20.0f, kWhite));
    // Without the leading # the digits are not read, and the result is black.
    EXPECT_EQ(SuperRichText::charToColor("ff0000"), kBlack);
}

TEST_F(LabelsTest, MessagesPileUpWhileTheLayerSlidesDown) {
    auto* layer = add(MessageLayer::create());
    layer->addMessage("   ");
    // The blank message before this adds neither text nor height. Trimmed, this one has 60
    // letters, in lines of 26, 25 and 9; with the two lines of the next the layer slides down by 3
    // + 2 lines of 34.
    layer->addMessage(" " + std::string(60, 'x') + " ");
    layer->addMessage(std::string(25, 'y') + "яя");
    EXPECT_THAT(visibleTexts(layer),
                ElementsAre(std::string(26, 'x') + "\n" + std::string(25, 'x') + "\nxxxxxxxxx",
                            std::string(25, 'y') + "\nяя"));
    EXPECT_EQ(findByText("яя")->getPositionY(), 3 * 34);
    EXPECT_EQ(layer->getPositionY(), -5 * 34);
}

TEST_F(LabelsTest, AMessageBreaksBetweenWords) {
    // A line holds 26 Latin letters, as "Who has been at my tankard" does, while "Another round
    // for the whole" would have 27. Cyrillic breaks sooner: "Кружку эля и ещё" has 16 characters
    // but 29 bytes.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Who has been at my tankard while I was out?",
         "Who has been at my tankard\nwhile I was out?"},
        {"Another round for the whole table, barkeep!",
         "Another round for the\nwhole table, barkeep!"},
        {"Кружку эля и ещё одну, пожалуйста", "Кружку эля и\nещё одну,\nпожалуйста"},
    };
    for (const auto& [text, shown] : cases) {
        auto* layer = add(MessageLayer::create());
        layer->addMessage(text);
        EXPECT_THAT(visibleTexts(layer), ElementsAre(shown));
    }
}

TEST_F(LabelsTest, ANumberRollsInStepsAndEndsOnItsTarget) {
    auto* label = add(NumCountDownLabel::create(kFontAmount));
    label->setValue(0, true);
    label->setValue(3, true);
    EXPECT_THAT(watch(label), ElementsAre("0", "1", "2", "3"));
    label->setValue(-3, true);
    // The roll steps down as far as 0 and then jumps to a target below it.
    EXPECT_THAT(watch(label), ElementsAre("3", "2", "1", "0", "-3"));

    label->setValue(0, false);
    label->setValue(100, true);
    const auto shown = watch(label);
    // Steps of 4 take 25 changes to reach 100, and with the starting 0 that makes 26 texts.
    EXPECT_EQ(shown.size(), 26U);
    EXPECT_EQ(shown[1], "4");

    // The distance from 100 to this target does not fit into an int. The unanimated 7 must then
    // end the running roll, or the label would change again while watched.
    label->setValue(std::numeric_limits<int>::min(), true);
    step(2);
    label->setValue(7, false);
    EXPECT_THAT(watch(label), ElementsAre("7"));
}

TEST_F(LabelsTest, ACharacterMapNumberRollsInTenthsFromWhatItShows) {
    auto* label = add(DynamicUptateLabel::create("ui_number_roll.png"));
    label->setStringAgain("25");
    // The step is the whole part of a tenth, 25 / 10 = 2. Ten steps reach 20 and the target makes
    // up the rest. From 25 to 21 the step would be 4 / 10 = 0, so the label goes straight to the
    // target.
    EXPECT_THAT(watch(label),
                ElementsAre("0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "25"));
    label->setStringAgain("21");
    EXPECT_THAT(watch(label), ElementsAre("25", "21"));
}

} // namespace
} // namespace grumbleton
