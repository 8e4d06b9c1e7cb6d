/*
 * Types, taps and presses keys on the two text inputs, EditBox and CursorTextField, and checks
 * their text, what they show and who has the focus. Keys and text go to whichever input holds the
 * focus, so a test first taps a field or calls beginEditing(). The edit box reports to its
 * delegate, which is the fixture itself, and the tests compare the whole sequence of reports.
 */
#include "foundation/labels/CursorTextField.h"
#include "foundation/touch/TouchSprite.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using ::testing::ElementsAre;

class EditBoxTest : public ScreenTest, public EditBoxDelegate {
protected:
    EditBox* addBox(Point position) {
        EditBox* added = add(EditBox::create({300, 40}, ""), position);
        added->setDelegate(this);
        return added;
    }

    void editBoxEditingDidBegin(EditBox*) override { events.emplace_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back(text); }
    void editBoxEditingDidEnd(EditBox*) override { events.emplace_back("ended"); }
    void editBoxReturn(EditBox*) override { events.emplace_back("return"); }

    // Initialised before `events`, with the fixture already its delegate, so addBox() must not
    // cause a report: the list does not exist yet.
    EditBox* box = addBox({300, 300});
    std::vector<std::string> events;
};

TEST_F(EditBoxTest, EditsWholeCharactersAtTheCaretUpToItsLimit) {
    box->setMaxLength(4);
    type("unheard");
    tap(box);
    type("я\n酒c");
    pressKey(Key::Left);
    pressKey(Key::Backspace);
    // The text is "яc" with the caret after "я", and the limit of 4 leaves room for two: "xy" goes
    // in and "z" is dropped, giving "яxyc".
    type("xyz");
    pressKey(Key::Home);
    // With the caret at the start this changes nothing and reports nothing; the Delete after it
    // removes "я".
    pressKey(Key::Backspace);
    pressKey(Key::Delete);
    pressKey(Key::Return);
    EXPECT_EQ(box->getText(), "xyc");
    EXPECT_THAT(events, ElementsAre("began", "я酒c", "яc", "яxyc", "xyc", "ended", "return"));
    EXPECT_EQ(Keyboard::shared().getFocus(), nullptr);
}

TEST_F(EditBoxTest, ConfirmsBeforeASwallowingButtonActs) {
    auto* button = add(TouchSprite::create(-900, true), {700, 300});
    button->setContentSize({50, 50});
    button->setOnBegan([this] { events.emplace_back("button"); });
    tap(box);
    tap(button);
    EXPECT_THAT(events, ElementsAre("began", "ended", "return", "button"));
}

TEST_F(EditBoxTest, HandsTheFocusOnAndLeavesTheSceneSilently) {
    EditBox* other = addBox({300, 500});
    tap(box);
    other->beginEditing();
    type("a");
    // Leaving the scene drops the focus without "ended" or "return", so "b" reaches no box.
    other->removeFromParent();
    type("b");
    box->setEnabled(false);
    tap(box);
    EXPECT_THAT(events, ElementsAre("began", "ended", "return", "began", "a"));
}

TEST_F(EditBoxTest, ShowsAPlaceholderUnfinishedInputAndNeverAPassword) {
    box->setPlaceHolder("Name");
    EXPECT_NE(findByText("Name"), nullptr);
    tap(box);
    Keyboard::shared().textComposed("jiu");
    EXPECT_THAT(visibleTexts(), ElementsAre("jiu"));
    EXPECT_EQ(box->getText(), "");
    type("酒a");
    box->setPasswordMode(true);
    // One dot stands for each character, not each byte: "酒" takes three bytes in UTF-8.
    EXPECT_THAT(visibleTexts(), ElementsAre("••"));
}

class CursorTextFieldTest : public ScreenTest {
protected:
    CursorTextFieldTest() {
        field->setAnchorPoint(kAnchorLeft);
        // The field's left edge is at x = 100, so this tap lands on it and gives it the focus for
        // each test.
        tap(Point{150, 300});
    }

    CursorTextField* field =
        add(CursorTextField::textFieldWithPlaceHolder("Say", "Thonburi", 20), {100, 300});
};

TEST_F(CursorTextFieldTest, TheSpaceOfAClearedFieldIsNotInput) {
    // A focused empty field shows a single space, which getInputText() leaves out and Backspace
    // may meet harmlessly.
    EXPECT_EQ(field->getString(), " ");
    pressKey(Key::Backspace);
    pressKey(Key::Backspace);
    type("ale");
    field->Clear();
    type("酒");
    pressKey(Key::Return);
    EXPECT_EQ(field->getInputText(), "酒");

    tap(Point{600, 300});
    type("x");
    EXPECT_EQ(field->getInputText(), "酒");
    EXPECT_FALSE(field->getCursor()->isVisible());
}

TEST_F(CursorTextFieldTest, HoldsFortyCharacters) {
    type(std::string(39, 'a') + "яb");
    // The limit counts characters: 39 and "я" make 40, though 41 bytes, so "b" is refused.
    // Backspace then frees one place, which "c" takes and "d" does not.
    EXPECT_EQ(field->getInputText(), std::string(39, 'a') + "я");
    pressKey(Key::Backspace);
    type("cd");
    EXPECT_EQ(field->getInputText(), std::string(39, 'a') + "c");
}

TEST_F(CursorTextFieldTest, ShowsTheTailAndMovesBackByWholeCharacters) {
    field->setInputWidth(62);
    type("一二三四ii");
    EXPECT_EQ(field->getString(), "三四ii");
    pressKey(Key::Backspace);
    EXPECT_EQ(field->getString(), "三四i");
    pressKey(Key::Backspace);
    // Three wide characters measure 60 and fit in 62, but a further "i" does not, so "二" comes
    // back into view only once both are gone. The cursor stands at the end of the shown part, at
    // 60.
    EXPECT_EQ(field->getString(), "二三四");
    EXPECT_EQ(field->getCursor()->getPositionX(), 60);
}

} // namespace
} // namespace grumbleton
