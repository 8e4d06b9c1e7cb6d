/*
 * Stages the text widgets for the gallery on three screens: the fonts with their tints, the labels
 * with number displays and input fields, and the scrolling views. Samples are placed by hand at
 * fixed points, with the ground added before the words that stand on it. The font screen measures
 * its two columns from the window's width; the other two are laid out for a fixed page and shifted
 * to the middle as their last step. Anything that taps, types or turns the wheel happens before
 * that shift, while the coordinates written here still hold.
 */
#include <fmt/core.h>

#include "foundation/Build.h"
#include "foundation/labels/ColorLabelLayer.h"
#include "foundation/labels/ColorLabelTTF.h"
#include "foundation/labels/CursorTextField.h"
#include "foundation/labels/DynamicUptateLabel.h"
#include "foundation/labels/MessageLayer.h"
#include "foundation/labels/NumCountDownLabel.h"
#include "foundation/labels/SuperRichText.h"
#include "foundation/scroll/MaskViewLayer.h"
#include "foundation/scroll/PageScrollView.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "gallery/Gallery.h"

namespace grumbleton {
namespace {

constexpr Color kPlaceholderColor{96, 80, 62};
constexpr const char* kInputPicture = "ui_frame_secondpopup_04.png";

/// A dark wooden board for light words, a framed parchment for ink: the two grounds that the
/// game writes on.
constexpr const char* kBoardPicture = "gameui_tips_frame.png";
constexpr const char* kFramedPaperPicture = "ui_frame_secondpopup_03.png";
constexpr const char* kPaperPicture = "ui_frame_secondpopup_04.png";
constexpr const char* kNightPicture = "ui_bg_manual_herobigtxtbg.png";
constexpr const char* kPlatePicture = "ui_frame_portrait_tips.png";

// Areas are given by their lower left corner and size, whereas addPanel wants the centre, so the
// conversion is made here.
void addBoard(Harness& stage, const char* picture, Rect area) {
    addPanel(stage.scene(), picture, area.size, area.center());
}

/// The samples are laid out on a 1024-point wide page: in a wider window the page keeps to its
/// middle. Moves what the screen added after the first `kept` children.
void centrePage(Harness& stage, int kept) {
    // A window 1280 points wide gives a shift of 128, one of 1024 gives 0, and a narrower one
    // moves the page to the left. Only direct children are moved, since their own children follow
    // them.
    constexpr float kPageWidth = 1024;
    const float shift = (winWidth() - kPageWidth) / 2;
    const std::vector<Node*> children = stage.scene()->getChildren();
    // `kept` must be counted before the screen adds its first node. Children below that index
    // belong to the stage and stay where they are.
    for (std::size_t index = static_cast<std::size_t>(kept); index < children.size(); ++index) {
        children[index]->setPositionX(children[index]->getPositionX() + shift);
    }
}

/// A board a little larger than the area that it holds, whose words then keep off its frame.
void addGround(Harness& stage, const char* picture, Rect area) {
    // Widens the board on all four sides: an area of 440 by 320 at (30, 400) gets a board of 460
    // by 340 at (20, 390).
    constexpr float kMargin = 10;
    addBoard(stage, picture,
             {area.origin - Point{kMargin, kMargin},
              {area.size.width + 2 * kMargin, area.size.height + 2 * kMargin}});
}

// Draws the same samples twice, in white on wood and in ink on parchment, so that each font can be
// compared on both grounds. The columns follow the window's width, so this screen needs no
// centrePage.
void showFonts(Harness& stage) {
    // The texts mix accents, Cyrillic, Chinese, digits and card suits, so a glyph that a font
    // lacks shows up here. Several fonts appear at more than one scale.
    const struct {
        const char* font;
        float scale;
        const char* text;
    } samples[] = {
        {kFontCaption, 1.25f, "King Leo, Old Hazel and Saltbeard, Lv:30"},
        {kFontCaption, 1.7f, "Take it! Français, Español, 中文"},
        {kFontCaption, 2.5f, "Tavern Таверна 1905"},
        {kFontAmount, 0.7f, "+1,250 x37 VIP4 (2/3)"},
        {kFontAmount, 1.3f, "+1,250 x37 VIP4 (2/3)"},
        {kFontBody, 0.75f, "Play a Dodge, or take the hit. Größe, Nederlands"},
        {kFontBody, 1, "Play a Dodge, or take the hit. ♠♥♣♦"},
        {kFontBody, 1.45f, "Grub swings a Bash"},
        {kFontTitle, 0.8f, "Discard phase"},
        {kFontTitle, 1.5f, "Hero Academy"},
        {kFontBadge, 1.4f, "29:58 +7"},
        {kFontMessage, 0.7f, "Another round, barkeep!"},
        {kFontChat, 1, "Another round, barkeep!"},
    };
    // The tints that the game's words take, each on the ground it is written on: light ones get
    // their outline on the board, dark ones stand bare on the parchment.
    const Color onBoard[] = {{255, 0, 0},     {255, 255, 0},   {255, 209, 99},  {236, 218, 142},
                             {185, 163, 135}, {142, 202, 249}, {172, 219, 235}, {181, 243, 180}};
    const Color onPaper[] = {{142, 4, 4},   {176, 30, 16}, {81, 15, 16}, {105, 67, 35},
                             {110, 85, 25}, {16, 87, 153}, {29, 95, 28}, {36, 15, 1}};
    // The boards keep 6 points from the window's edges and from each other. At a width of 1024,
    // half is 512 and each board 503 wide: the left one covers 6 to 509, the right one 515 to
    // 1018.
    const float half = winWidth() / 2;
    addBoard(stage, kBoardPicture, {6, 6, half - 9, winHeight() - 12});
    addBoard(stage, kFramedPaperPicture, {half + 3, 6, half - 9, winHeight() - 12});
    const struct {
        float x;
        Color color;
        const Color* tints;
    } columns[] = {{28, kWhite, onBoard}, {half + 32, kInkColor, onPaper}};
    // `tints` is a bare pointer to the first of a column's colours, so the length of the array is
    // not known inside the loop.
    for (const auto& [x, color, tints] : columns) {
        float y = winHeight() - 28;
        for (const auto& [font, scale, text] : samples) {
            // Each label hangs from its top edge at y, and its drawn height plus a gap of 7 gives
            // the place of the next. The height is read from the finished label because it depends
            // on font and scale: 30 points at y 740 put the next one at 703.
            y -= addLabel(stage.scene(), text, {x, y},
                          {.font = font, .scale = scale, .color = color, .anchor = kAnchorTopLeft})
                     ->getDrawnSize()
                     .height +
                 7;
        }
        // The 8 must match the length of both tint arrays. They fill two rows of four: index 5
        // falls in column 1 of row 1, at x + 166 and y 134.
        for (int index = 0; index < 8; ++index) {
            addLabel(stage.scene(), "Ale 42", {x + 50 + 116 * (index % 4), 172 - 38 * (index / 4)},
                     {.scale = 1.6f, .color = tints[index]});
        }
        // A TrueType label next to the bitmap fonts above, with three scripts in one line. Its
        // colour is set separately because create takes only text, font and size.
        LabelTTF* name = LabelTTF::create("Ragna 1905, Рагна, 酒馆老板", "Arial", 24);
        name->setColor(color);
        addNode(stage.scene(), name, {x, 56}, {.anchor = kAnchorLeft});
    }
}

// Shows two ways of shrinking. The story has to fit both a width and a height, so it may wrap as
// well as shrink; the line below has only a width to keep, and its scale of 2 is where the
// shrinking starts.
void addFittedLabels(Harness& stage, const std::string& story) {
    addBoard(stage, kPlatePicture, {540, 590, 200, 150});
    addColorLabel(
        stage.scene(), story, {640, 665},
        {.font = kFontBody, .alignment = TextAlignment::Center, .fitWidth = 200, .fitHeight = 150});
    // The plate is 228 wide and the label may take 220, which leaves at least 4 points on either
    // side.
    addBoard(stage, kPlatePicture, {766, 698, 228, 44});
    addLabel(stage.scene(), "Shrunk to fit its narrow plate", {880, 720},
             {.scale = 2, .fitWidth = 220});
}

// Number displays of different kinds: a counter, a rolling label and strips of digit pictures.
// showLabels waits a second after this call, which gives the moving ones time to run.
void addNumberLabels(Harness& stage) {
    addBoard(stage, kBoardPicture, {752, 592, 258, 100});
    addBoard(stage, kBoardPicture, {516, 414, 494, 166});
    auto* counter = stage.add(NumCountDownLabel::create(kFontAmount), {820, 660});
    counter->setValue(1250, true);
    stage.add(DynamicUptateLabel::create("ui_number_roll.png"), {890, 644})->setStringAgain("4096");
    // An atlas label takes the cell size and the character of the first cell, and finds each other
    // character by its distance from that one. This strip starts at '1', so a '0' would fall
    // before its first cell.
    stage.add(LabelAtlas::create("12345", "icon_equipsmall_num.png", 12, 15, '1'), {790, 605});
    stage.add(LabelAtlas::create("0123456789", "ui_Scoreboard_ai_number.png", 36, 42, '0'),
              {540, 520});
    // '/' comes directly before '0' in ASCII, so a strip that starts with the slash holds the
    // digits right after it: '0' is cell 1 and '2' is cell 3.
    stage.add(LabelAtlas::create("240/", "ui_Scoreboard_ai_numberwin.png", 60, 67, '/'),
              {530, 430});
    stage.add(LabelAtlas::create("85/", "ui_Scoreboard_ai_numberlose.png", 60, 67, '/'),
              {810, 430});
}

// Shows the input fields in their different states: empty with its placeholder, masked, typed into
// with the IME open, and overfilled.
void addInputs(Harness& stage) {
    addBoard(stage, kBoardPicture, {516, 130, 494, 276});
    // Returns the box so that the caller can fill it; a box left alone shows its placeholder.
    const auto addBox = [&](float y) {
        EditBox* box = stage.add(EditBox::create({440, 45}, kInputPicture), {760, y});
        box->setFontColor(kInkColor);
        box->setPlaceholderFontColor(kPlaceholderColor);
        box->setPlaceHolder("Your name at the bar");
        return box;
    };
    addBox(370);
    EditBox* password = addBox(310);
    // The mode is set before the text, so the word is masked from the start.
    password->setPasswordMode(true);
    password->setText("secret");
    EditBox* typed = addBox(250);

    addBoard(stage, kPaperPicture, {536, 144, 448, 68});
    auto* field = CursorTextField::textFieldWithPlaceHolder("Say something", "Thonburi", 24);
    field->setColor(kInkColor);
    addNode(stage.scene(), field, {550, 178}, {.anchor = kAnchorLeft});
    // The field has to be in the scene before the IME opens. What the harness types next goes to
    // the field that is being edited.
    field->openIME();
    stage.type("Two more tankards, 谢谢");
    // Moves the editing from the text field to the box, so that the next words land there.
    stage.tap(typed);
    stage.type("A name so long that it slides along beneath the caret");
}

// Lays out the label samples from top to bottom on the left, then the fitted labels, numbers and
// inputs on the right.
void showLabels(Harness& stage) {
    // Counted before anything is added, so that centrePage can tell this screen's nodes from the
    // stage's own.
    const int kept = stage.scene()->getChildrenCount();
    // Six parts of the first list name a type, and the six words of the second replace them in
    // order, each coloured by its type. The result reads: Grub swings a Bash at Old Hazel, who
    // answers with Slippery Fingers and gains 2 rage. Lists that don't match would put words in
    // the wrong places.
    const std::string story = ColorMarkup::joinTypedParts(
        {"player", " swings a ", "card", " at ", "player", ", who answers with ", "ability",
         " and gains ", "number", " ", "rage", "."},
        {"Grub", "Bash", "Old Hazel", "Slippery Fingers", "2", "rage"});
    // The text starts at x 30 and wraps at 460, so it ends at 490 at the latest and keeps 18
    // points from both edges of a board that covers 12 to 508.
    const LabelOptions body{.font = kFontBody, .anchor = kAnchorTopLeft, .width = 460};
    addBoard(stage, kBoardPicture, {12, 644, 496, 112});
    addColorLabel(stage.scene(), story, {30, 740}, body);
    addBoard(stage, kPaperPicture, {12, 518, 496, 120});
    addColorLabel(stage.scene(),
                  R"(On parchment, <c value = "b01e10">red words</c> stand among the dark ones.\n)"
                  R"(Кружка <c value = "1d5f1c">эля</c>, пожалуйста!)",
                  {30, 622}, body)
        ->setColor(kInkColor);
    // TrueType words have no outline, so they take the darkest ground.
    addBoard(stage, kNightPicture, {12, 396, 496, 116});
    addNode(stage.scene(), ColorLabelTTF::create(story, "Arial", 24, 460, kWhite, false), {30, 500},
            {.anchor = kAnchorTopLeft});
    addBoard(stage, kBoardPicture, {12, 200, 496, 170});
    // This label reads a markup of its own, with font, br and img tags, in place of the c tags
    // used above.
    stage.add(
        SuperRichText::create(R"(<font size="34" color="#ffe9a3">Tonight at the Tavern</font><br/>)"
                              R"(<img src="ui_frame_label_point_a.png"/> Darts at eight, )"
                              R"(<font color="#86dc44">free ale</font> at nine.<br/><br/>)"
                              R"(<font opacity="150">No swords on the tables.</font>)",
                              22, 80),
        {30, 240});
    addFittedLabels(stage, story);
    addNumberLabels(stage);
    stage.wait(1);
    addInputs(stage);
    // Must stay last, since nodes added after it would miss the shift.
    centrePage(stage, kept);
}

void showScrollViews(Harness& stage) {
    const int kept = stage.scene()->getChildrenCount();
    // The lines are 40 points narrower than the view that holds them, which leaves room at the
    // side for the scroll bar.
    auto* history = ColorLabelLayer::create({400, 320});
    for (int round = 1; round <= 14; ++round) {
        // The two words replace "player" and "number" in turn, so the rounds from 1 to 14 number
        // the lines and show how far the list is scrolled.
        auto* line = ColorLabelBMFont::create({"player", " draws ", "number", " cards and glares."},
                                              {"Saltbeard", std::to_string(round)});
        line->setScale(1.45f);
        history->addColorLabel(line);
    }
    addGround(stage, kBoardPicture, {30, 400, 440, 320});
    stage.add(VerticalScrollView::createWithBar(history, {440, 320}, 0), {30, 400});

    constexpr Size kPage{440, 320};
    Layer* pages = Layer::create();
    // The three pages lie side by side in one layer 1320 points wide, and the view shows one page
    // width of it. The label of page index 1 therefore stands at x 220 + 440 = 660.
    pages->setContentSize({3 * kPage.width, kPage.height});
    for (int page = 0; page < 3; ++page) {
        addLabel(pages, fmt::format("Page {} of 3", page + 1),
                 kPage.center() + Point{kPage.width * static_cast<float>(page), 0},
                 {.font = kFontTitle, .scale = 2, .color = kInkColor});
    }
    addGround(stage, kPaperPicture, {Point{540, 400}, kPage});
    // Moves on to the second page, so the view is seen away from its starting position. The wait
    // near the end gives the movement its time.
    stage.add(PageScrollView::create(pages, kPage, 0, false), {540, 400})->scrollToNextPage();

    auto* messages = MessageLayer::create();
    // Only the width is fixed; the height starts at 0 because there are no messages yet.
    messages->setContentSize({440, 0});
    addGround(stage, kBoardPicture, {30, 60, 440, 260});
    auto* chat = stage.add(MessageScrollView::create({440, 260}, messages), {30, 60});
    for (const char* text :
         {"Evening, all.", "Who has been at my tankard while I was out?", "Not me."}) {
        messages->addMessage(text);
    }
    // Has to follow the messages, because the lowest offset of a scroll view depends on the height
    // of its content.
    chat->setContentOffset(chat->minContainerOffset());

    auto* wide = ExLabelBMFont::create("Only the middle shows", kFontTitle);
    wide->setScale(2.5f);
    addGround(stage, kBoardPicture, {540, 140, 440, 100});
    stage.add(MaskViewLayer::create({440, 100}, wide, false), {540, 140});
    stage.wait(0.5f);
    // The point lies inside the history, which covers x 30 to 470 before the shift. In a window
    // 1400 wide the shift is 188 and the view would begin at 218, so turning the wheel after
    // centrePage would miss it.
    stage.turnWheel({200, 500}, -1);
    centrePage(stage, kept);
}

const GalleryScreen kFonts("text-fonts", showFonts);
const GalleryScreen kLabels("text-labels", showLabels);
const GalleryScreen kScrollViews("text-scroll-views", showScrollViews);

} // namespace
} // namespace grumbleton
