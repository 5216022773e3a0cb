// The clipboard as a form has it, on the recording backend: both forms handed over at once, the
// text's lines ended as the platform ends them, the platform's answer back to the form once the
// handler that asked is done, a refusal with the platform's reason, answers that come later, an
// answer that finds its form gone, and an error raised while answering.

#include "Application.h"
#include "Error.h"
#include "FakePlatform.h"
#include "TestForm.h"

#include <cctype>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testforms::TTestForm;

const forms::ClipboardContent Group1{
    "Группа 1\nИсправность\t1\t1\t1\t1\t1\t0\t1\t1\tFB\n",
    "<table>\n<tr><td>Исправность</td><td><span style=\"color:#FF0000\">0</span></td></tr>\n"
    "</table>\n"};
const forms::ClipboardContent Group2{"Группа 2\n", "<p><b>Группа 2</b></p>\n"};

class Clipboard : public ::testing::Test {
protected:
    forms::TApplication app;
    fake::Platform& platform = fake::platform();
    std::vector<std::string> heard; // each answer as the form heard it, in order
    std::size_t heardInHandler = 0; // the answers heard by the time the asking handler returned

    // A shown form whose button copies what `content` holds then; it writes down what it hears,
    // as `says` puts it.
    TTestForm& copyingForm(const forms::ClipboardContent& content,
                           std::function<std::string(const forms::CopyOutcome&)> says = saying) {
        TTestForm*& form = m_forms.emplace_back(nullptr);
        app.CreateForm(form, "TTestGood", [this, &form, &content, says] {
            form->CopyToClipboard(content, [this, says](const forms::CopyOutcome& outcome) {
                heard.push_back(says(outcome));
            });
            heardInHandler = heard.size();
        });
        form->Show();
        return *form;
    }
    static std::string saying(const forms::CopyOutcome& outcome) {
        return outcome.refused ? "refused: " + *outcome.refused : "copied";
    }
    static void press() { fake::window("TTestGood")->Press("Button1"); }

private:
    std::deque<TTestForm*> m_forms; // where each form's handler finds it
};

struct LineEnds {
    const char* what;
    const char* lineEnd;
    const char* given;
    const char* handed;
};

const LineEnds LineEndRows[] = {
    {"a platform of LF", "\n", "Группа 1\nИсправность\t1\tFB\n", "Группа 1\nИсправность\t1\tFB\n"},
    {"a platform of CR LF", "\r\n", "Группа 1\nИсправность\t1\tFB\n",
     "Группа 1\r\nИсправность\t1\tFB\r\n"},
    {"empty lines", "\r\n", "\n\nА\n", "\r\n\r\nА\r\n"},
    {"no line end", "\r\n", "Всего: 11 из 16", "Всего: 11 из 16"},
};

class ClipboardLineEnds : public Clipboard, public ::testing::WithParamInterface<LineEnds> {};

// The HTML goes as it is: its line breaks are no lines of text.
TEST_P(ClipboardLineEnds, TheTextsLinesEndAsThePlatformsAndTheHtmlGoesAsItIs) {
    platform.lineEnd = GetParam().lineEnd;
    const forms::ClipboardContent given{GetParam().given, "<p>А</p>\n<p>Б</p>\n"};
    copyingForm(given);
    press();
    ASSERT_EQ(platform.copies.size(), 1u);
    EXPECT_EQ(platform.copies[0].text, GetParam().handed);
    EXPECT_EQ(platform.copies[0].html, "<p>А</p>\n<p>Б</p>\n");
}

INSTANTIATE_TEST_SUITE_P(OfEachPlatform, ClipboardLineEnds, ::testing::ValuesIn(LineEndRows),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// As the page's answer comes, so does the desktop's, which the platform gives at once.
TEST_F(Clipboard, BothFormsAreCopiedAndTheAnswerComesOnceTheHandlerIsDone) {
    copyingForm(Group1);
    press();
    EXPECT_EQ(heardInHandler, 0u);
    EXPECT_EQ(heard, std::vector<std::string>{"copied"});
    ASSERT_TRUE(platform.clipboard);
    EXPECT_EQ(*platform.clipboard, Group1);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(Clipboard, ARefusalBringsThePlatformsReasonAndLeavesTheClipboardAndTheFormAsTheyWere) {
    forms::ClipboardContent content = Group1;
    copyingForm(content);
    press();
    platform.refusal = "Буфер обмена занят другой программой";
    content = Group2;
    press();
    EXPECT_EQ(heard, (std::vector<std::string>{"copied",
                                               "refused: Буфер обмена занят другой программой"}));
    ASSERT_TRUE(platform.clipboard);
    EXPECT_EQ(*platform.clipboard, Group1);
    EXPECT_TRUE(platform.boxes.empty());
    fake::Window& window = *fake::window("TTestGood");
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(window.enabled);
    platform.refusal.reset();
    press();
    EXPECT_EQ(heard.back(), "copied");
    EXPECT_EQ(*platform.clipboard, Group2);
}

TEST_F(Clipboard, AnswersThatComeLaterComeInTheOrderAsked) {
    platform.answersLater = true;
    forms::ClipboardContent content = Group1;
    copyingForm(content);
    press();
    content = Group2;
    press();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(platform.clipboard);
    platform.AnswerCopies();
    EXPECT_EQ(heard, (std::vector<std::string>{"copied", "copied"}));
    EXPECT_EQ(*platform.clipboard, Group2);
}

// A form made where the freed one was hears nothing of the answer either.
TEST_F(Clipboard, AnAnswerThatFindsItsFormFreedIsDropped) {
    platform.answersLater = true;
    forms::TForm& asking = copyingForm(Group1);
    press();
    app.Release(asking);
    copyingForm(Group2, [](const forms::CopyOutcome&) { return std::string("the next form"); });
    platform.AnswerCopies();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(*platform.clipboard, Group1);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(Clipboard, AnErrorRaisedWhileAnsweringIsShownOnceAndTheProgramGoesOn) {
    int answers = 0;
    copyingForm(Group1, [&answers](const forms::CopyOutcome& outcome) -> std::string {
        if (++answers == 1)
            throw forms::Error("Строка не найдена");
        return saying(outcome);
    });
    press();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Строка не найдена.");
    EXPECT_TRUE(heard.empty());
    press();
    EXPECT_EQ(heard, std::vector<std::string>{"copied"});
    EXPECT_EQ(platform.boxes.size(), 1u);
}

} // namespace
