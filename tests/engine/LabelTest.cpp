/*
 * Checks bitmap font, character map and TrueType labels against a tiny font that the fixture
 * writes to the data folder. Since its glyphs are plain squares with round measures, sizes and
 * positions can be worked out by hand, and colours can be read at single points of the drawn
 * screen. The tests go through layout, wrapping, shrinking, balancing, outlines and opacity, then
 * through fonts that are replaced, damaged or missing. Those last ones rely on the order of the
 * search paths and on the list of resource misses.
 */
#include <fmt/core.h>

#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "support/ScreenTest.h"

namespace grumbleton::engine {
namespace {

using ::testing::ElementsAre;

/// "test.fnt" has density 2. In points, its line is 20 and its letters "A", "B" and "V" advance 10
/// and are white squares of 10 with a green outline picture; "AV" is kerned by -2.
class LabelTest : public ScreenTest {
protected:
    LabelTest() {
        // Two cells of 20 by 20 pixels: the letter on the left, white in its upper half only, and
        // its outline on the right, all green. In the letter's empty lower half the outline shows
        // alone, which lets the colour tests look at each separately.
        Image page(40, 20, kWhite);
        for (int index = 0; index < 20 * 20; ++index) {
            page.at(20 + index % 20, index / 20) = kGreen;
            page.at(index % 20, index / 20) = index / 20 < 10 ? Rgba{kWhite} : Rgba{};
        }
        page.savePng(dataFolder() / "test.png");
        writeFont(dataFolder() / "test.fnt", 40);
        SearchPaths::shared().setSearchPaths({dataFolder()});
    }

    // Measures are written in pixels, twice the points: a lineHeight of 40 gives lines of 20
    // points, and an amount of -4 kerns "AV" by -2.
    static void writeFont(const std::filesystem::path& file, int lineHeight) {
        std::string text = fmt::format("info density=2\ncommon lineHeight={}\n", lineHeight);
        text += "page file=\"test.png\"\nchar id=32 xadvance=20\n";
        for (const int letter : {'A', 'B', 'V'}) {
            text += fmt::format(
                "char id={} x=0 y=0 width=20 height=20 xoffset=0 yoffset=10 "
                "xadvance=20 outlinex=20 outliney=0\n",
                letter);
        }
        writeFile(file, text + "kerning first=65 second=86 amount=-4\n");
    }
};

TEST_F(LabelTest, LaysGlyphsOutInPointsWithKerningAndAlignment) {
    auto* label = LabelBMFont::create("AVB\nB", "test.fnt", kAutomaticWidth, TextAlignment::Right);
    // The first line is 10 + 10 - 2 + 10 = 28 wide. Tags are character indices and the line break
    // uses up 3, so the second "B" has tag 4; aligned right, it starts at 18 and has its middle at
    // 23.
    EXPECT_EQ(label->getContentSize(), Size(28, 40));
    EXPECT_THAT(label->getChildByTag(0)->getPosition(), isNear({5, 30}));
    EXPECT_THAT(label->getChildByTag(1)->getPosition(), isNear({13, 30}));
    EXPECT_THAT(label->getChildByTag(4)->getPosition(), isNear({23, 10}));

    label->setString("A?B");
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_EQ(label->getChildrenCount(), 2);
    EXPECT_EQ(label->getChildByTag(1), nullptr) << "a lacking glyph leaves a gap in the tags";
    EXPECT_NE(label->getChildByTag(2), nullptr);
}

TEST_F(LabelTest, WrapsToItsWidthAsDrawn) {
    auto* label = LabelBMFont::create("AA BB AA", "test.fnt", 100);
    EXPECT_EQ(label->getLineCount(), 1);
    // The width of 100 limits the text as drawn, so at scale 2 only 50 points are left for a line:
    // "AA BB" fits and "AA" wraps. The mirroring minus sign must not count.
    label->setScale(-2, 2);
    EXPECT_EQ(label->getDrawnSize(), Size(100, 80));
    EXPECT_THAT(label->getChildByTag(6)->getPosition(), isNear({5, 10}));
    // No line width can be derived by dividing by a scale of 0; the label must come through it and
    // lay itself out properly again.
    label->setScale(0);
    label->setScale(1);
    EXPECT_EQ(label->getLineCount(), 1);
}

TEST_F(LabelTest, ShrinksToFitWhateverTextAndScaleFollow) {
    auto* label = LabelBMFont::create("AA", "test.fnt");
    label->shrinkToFit(60);
    label->setScale(2);
    EXPECT_EQ(label->getDrawnSize(), Size(40, 40));
    // Six letters at scale 2 would be 120 wide, so they are drawn at half that, 60 by 20. The
    // scale that was set stays 2, and a shorter text grows back to it.
    label->setString("AAAAAA");
    EXPECT_EQ(label->getDrawnSize(), Size(60, 20));
    EXPECT_EQ(label->getScale(), 2);
    label->setString("A");
    EXPECT_EQ(label->getDrawnSize(), Size(20, 40));

    label->setString("AA BB AA BB AA BB");
    // At an effective scale of 1 the text breaks into two lines of 80 by 20, which just fill the
    // box; the tolerance lets the fitted scale end slightly below that.
    label->shrinkToFit(Size{80, 40});
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_NEAR(label->getDrawnSize().height, 39, 1.01f);
    EXPECT_LE(label->getDrawnSize().width, 80.01f);
}

TEST_F(LabelTest, BalancedLinesKeepTheirNumberAndEvenTheirLengths) {
    auto* label = LabelBMFont::create("AA BB AA BB AA", "test.fnt", 220, TextAlignment::Center);
    label->setScale(2);
    // At scale 2 a line holds 110 points, exactly the 11 characters of "AA BB AA BB". Balancing
    // narrows the lines to 80 points, drawn as 160, without adding a third.
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_EQ(label->getDrawnSize(), Size(220, 80)) << "a full line and a short one";
    label->setBalancedLines(true);
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_EQ(label->getDrawnSize(), Size(160, 80)) << "AA BB AA over BB AA";
    label->setString("AA BB");
    EXPECT_EQ(label->getDrawnSize(), Size(100, 40)) << "one line stays as it is";
}

TEST_F(LabelTest, OutlinesLightTextOnlyAndTakesACascadingTint) {
    Node* holder = add(Node::create(), {100, 100});
    auto* label = holder->addChild(LabelBMFont::create("A", "test.fnt"));
    label->setScale(8);
    // At scale 8 the glyph's cell reaches from y 60 to 140 around the holder's position: 120 lies
    // in the white upper half, 80 where only the outline is.
    const Point letter{100, 120};
    const Point outline{100, 80};
    EXPECT_THAT(colorAt(letter), isNearColor(kWhite));
    EXPECT_THAT(colorAt(outline), isNearColor(kGreen));

    holder->setCascadeColorEnabled(true);
    holder->setColor({255, 0, 255});
    label->setColor({90, 40, 20});
    // The two tints multiply, so the holder's zero green removes the letter's 40. The outline
    // vanishes because the text is now dark; forced back, it is pure green, untouched by either
    // tint.
    EXPECT_THAT(colorAt(letter), isNearColor({90, 0, 20}));
    EXPECT_THAT(colorAt(outline), isNearColor(kBlack));
    label->setOutline(Outline::Always);
    EXPECT_THAT(colorAt(outline), isNearColor(kGreen));
}

TEST_F(LabelTest, ASteadyOutlineStaysWhileTheLetterFadesButNotWhileItsParentsDo) {
    Node* holder = add(Node::create(), {100, 100});
    holder->setCascadeOpacityEnabled(true);
    auto* label = holder->addChild(LabelBMFont::create("A", "test.fnt"));
    label->setScale(8);
    const Point letter{100, 120};
    const Point outline{100, 80};
    label->setOpacity(0);
    EXPECT_THAT(colorAt(outline), isNearColor(kBlack)) << "the outline fades with the letters";

    label->setSteadyOutline(true);
    EXPECT_THAT(colorAt(outline), isNearColor(kGreen));
    // The outline picture fills the whole cell, so it also shows where the letter was.
    EXPECT_THAT(colorAt(letter), isNearColor(kGreen)) << "the letter faded into its outline";
    label->setOpacity(128);
    EXPECT_THAT(colorAt(outline), isNearColor(kGreen));
    holder->setOpacity(0);
    EXPECT_THAT(colorAt(outline), isNearColor(kBlack));
    EXPECT_THAT(colorAt(letter), isNearColor(kBlack));
}

TEST_F(LabelTest, AFontFollowsTheSearchPaths) {
    EXPECT_EQ(LabelBMFont::create("A", "test.fnt")->getHeight(), 20);
    const auto other = dataFolder() / "other";
    std::filesystem::create_directory(other);
    std::filesystem::copy(dataFolder() / "test.png", other);
    writeFont(other / "test.fnt", 60);
    SearchPaths::shared().setSearchPaths({other, dataFolder()});
    // The font of this name was already loaded from the first folder; after the paths change, the
    // one in front must be used, 60 pixels or 30 points high.
    EXPECT_EQ(LabelBMFont::create("A", "test.fnt")->getHeight(), 30);
}

TEST_F(LabelTest, MissingAndDamagedFontsGiveEmptyLabels) {
    writeFile(dataFolder() / "cut.fnt", "info density=2\ncommon lineHeight=40\nchar id=6");
    writeFile(dataFolder() / "face_text.ttf", "no font");
    EXPECT_EQ(add(LabelBMFont::create("A", "cut.fnt"))->getContentSize(), Size());
    EXPECT_EQ(add(LabelBMFont::create("A", "none.fnt"))->getContentSize(), Size());
    EXPECT_EQ(add(LabelTTF::create("A", "Arial", 20))->getWidth(), 0);
    capture();
    // One TrueType label reports two missing faces. The misses come in alphabetical order, not in
    // the order the labels were made.
    EXPECT_THAT(takeResourceMisses(), ElementsAre("font cut.fnt", "font face_chinese.ttc",
                                                  "font face_text.ttf", "font none.fnt"));
}

// A font damaged in the download folder must not empty the labels that the packaged one serves.
TEST_F(LabelTest, ADamagedFontGivesWayToTheNextFoldersWholeOne) {
    const auto downloaded = dataFolder() / "downloaded";
    std::filesystem::create_directory(downloaded);
    writeFile(downloaded / "test.fnt", "info density=2\ncommon lineHeight=60\nchar id=6");
    SearchPaths::shared().setSearchPaths({downloaded, dataFolder()});
    // Asked for twice, so that the fallback also holds once the font has been looked up; a height
    // of 30 would mean that the damaged file was used.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(LabelBMFont::create("A", "test.fnt")->getHeight(), 20);
    }
    EXPECT_THAT(takeResourceMisses(), testing::IsEmpty());
}

TEST_F(LabelTest, ACharacterMapDrawsCellsAndLeavesGapsForOthers) {
    // Cells count from '0', and the picture has only two: '1' is the green one, '0' the white one,
    // and '9' lies beyond the picture, so its 20 points stay empty.
    auto* label = add(LabelAtlas::create("190", "test.png", 20, 20, '0'), {100, 100});
    EXPECT_EQ(label->getContentSize(), Size(60, 20));
    const Image picture = capture();
    EXPECT_THAT(colorAt(picture, {110, 115}), isNearColor(kGreen));
    EXPECT_THAT(colorAt(picture, {130, 115}), isNearColor(kBlack));
    EXPECT_THAT(colorAt(picture, {150, 115}), isNearColor(kWhite));
}

} // namespace
} // namespace grumbleton::engine
