// What only the browser backend shows of the focus: the page's listener must say at once what a
// key does, so a click's focus reaches the core before the program takes its next events, and
// the default frame the core moves is the page's own drawing; and the menu bar, which the page
// draws itself as the core's rule for its keys says. The inputs are real (PageInput.h).

#include "PageInput.h"
#include "TestForm.h"

#include <emscripten/val.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using emscripten::val;

// The layout name of the control the page's focus is on, or "".
std::string focused() {
    const val name =
        val::global("document")["activeElement"].call<val>("getAttribute", val("data-name"));
    return name.isString() ? name.as<std::string>() : "";
}

std::string shadowOf(const char* button) {
    return val::global("getComputedStyle")(page::controlOf("TTestTwoButtons", button))["boxShadow"]
        .as<std::string>();
}

// The default frame: a black ring around the button's own bevel.
const char* const Framed =
    "rgb(128, 128, 128) -1px -1px 0px 0px inset, rgb(0, 0, 0) 0px 0px 0px 1px";
const char* const Unframed = "rgb(128, 128, 128) -1px -1px 0px 0px inset";

TEST(PageFocus, AKeyRightAfterAClickIsForTheButtonTheClickFocused) {
    int clicks = 0;
    const forms::OwnedForm<testforms::TTestForm> form(forms::Application(), "TTestTwoButtons",
                                                      [&clicks] { ++clicks; });
    form->Show();
    ASSERT_TRUE(page::waitFor([] { return focused() == "Button1"; }));
    // The first button has the focus and so the frame, though the second is the default one.
    EXPECT_EQ(shadowOf("Button1"), Framed);
    EXPECT_EQ(shadowOf("Button2"), Unframed);

    // Both before the program takes any of their events.
    val click = page::centreOf(page::controlOf("TTestTwoButtons", "Button2"));
    click.set("kind", val("click"));
    val enter = val::object();
    enter.set("kind", val("key"));
    enter.set("key", val("Enter"));
    val steps = val::array();
    steps.call<void>("push", click);
    steps.call<void>("push", enter);
    val request = val::object();
    request.set("kind", val("steps"));
    request.set("steps", steps);
    page::input(request, page::Meanwhile::TakeNone);

    EXPECT_EQ(focused(), "Button2");
    // Enter pressed the second button, which has no handler, not the first.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shadowOf("Button1"), Unframed);
    EXPECT_EQ(shadowOf("Button2"), Framed);
}

// A form of a menu bar and one button, which writes down each item chosen.
class TMenus : public forms::TForm {
public:
    TMenus(forms::TApplication& owner, std::vector<std::string>& chosen)
        : TForm(owner, "TTestMenus")
        , m_chosen(chosen) {}

private:
    void Bind(forms::Binder& binder) override {
        binder.Bind("Button1", Button1);
        binder.Handler("Button1Click", [] {});
        for (const std::string item : {"Open1", "Save1", "About1"})
            binder.Handler(item + "Click", [this, item] { m_chosen.push_back(item); });
    }
    forms::TButton* Button1 = nullptr;
    std::vector<std::string>& m_chosen;
};

void press(const char* key, bool alt) {
    val request = val::object();
    request.set("kind", val("key"));
    request.set("key", val(key));
    request.set("alt", val(alt));
    page::input(request);
}

// The menus whose items show, by their titles' layout names, each marked "(not lit)" where its
// title does not show itself open.
std::string openMenus() {
    std::string open;
    const val titles =
        page::windowOf("TTestMenus").call<val>("querySelectorAll", val("[aria-haspopup]"));
    for (int i = 0; i < titles["length"].as<int>(); ++i) {
        const val title = titles[i];
        if (title["nextSibling"]["hidden"].isTrue())
            continue;
        open += title.call<val>("getAttribute", val("data-name")).as<std::string>();
        if (title.call<val>("getAttribute", val("aria-expanded")).as<std::string>() != "true" ||
            !title["classList"].call<bool>("contains", val("zv-lit")))
            open += " (not lit)";
    }
    return open;
}

TEST(PageMenus, F10AltAndTheArrowsWalkTheBarAndTheFocusGoesBackAsItCloses) {
    std::vector<std::string> chosen;
    const forms::OwnedForm<TMenus> form(forms::Application(), chosen);
    form->Show();
    ASSERT_TRUE(page::waitFor([] { return focused() == "Button1"; }));
    const struct {
        const char* what;
        const char* key;
        bool alt;
        const char* focus;
        const char* open;
    } steps[] = {
        {"F10 lights the first title", "F10", false, "File1", ""},
        {"Right lights the next", "ArrowRight", false, "Help1", ""},
        {"Right round the end", "ArrowRight", false, "File1", ""},
        {"Left round the start", "ArrowLeft", false, "Help1", ""},
        {"Down opens the lit menu", "ArrowDown", false, "About1", "Help1"},
        {"Left opens the menu beside", "ArrowLeft", false, "Open1", "File1"},
        {"Down", "ArrowDown", false, "Save1", "File1"},
        {"Down round the end", "ArrowDown", false, "Open1", "File1"},
        {"Up round the start", "ArrowUp", false, "Save1", "File1"},
        {"Enter chooses, and the focus goes back", "Enter", false, "Button1", ""},
        {"Alt with a title's letter opens its menu", "h", true, "About1", "Help1"},
        {"Esc closes it", "Escape", false, "Button1", ""},
        {"Alt with the other title's letter", "f", true, "Open1", "File1"},
        {"an item's letter chooses it", "o", false, "Button1", ""},
        {"F10 again", "F10", false, "File1", ""},
        {"Enter opens the lit menu", "Enter", false, "Open1", "File1"},
        {"F10 closes it", "F10", false, "Button1", ""},
    };
    for (const auto& step : steps) {
        press(step.key, step.alt);
        EXPECT_EQ(focused(), step.focus) << step.what;
        EXPECT_EQ(openMenus(), step.open) << step.what;
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"Save1", "Open1"}));
}

// A form of an edit field, its text selected as it opens, two bit cells and a default button,
// which writes down what the field held at each press of the button and each cell's input.
class TTyping : public forms::TForm {
public:
    TTyping(forms::TApplication& owner, std::vector<std::string>& heard)
        : TForm(owner, "TTestTyping")
        , m_heard(heard) {}

private:
    void Bind(forms::Binder& binder) override {
        binder.Bind("Edit1", Edit1);
        binder.Bind("Cell0", Cell0);
        binder.Bind("Cell1", Cell1);
        binder.Bind("Button1", Button1);
        Edit1->SelectAll();
        binder.Handler("Button1Click", [this] { m_heard.push_back("pressed: " + Edit1->Text()); });
        for (forms::TBitCell* cell : {Cell0, Cell1})
            cell->OnInput([this, cell](forms::CellInput input) {
                m_heard.push_back(cell->Layout().name + (input == forms::CellInput::Flip   ? " flip"
                                                         : input == forms::CellInput::Set1 ? " 1"
                                                                                           : " 0"));
            });
    }
    forms::TEdit* Edit1 = nullptr;
    forms::TBitCell* Cell0 = nullptr;
    forms::TBitCell* Cell1 = nullptr;
    forms::TButton* Button1 = nullptr;
    std::vector<std::string>& m_heard;
};

val key(const char* name) {
    val k = val::object();
    k.set("kind", val("key"));
    k.set("key", val(name));
    return k;
}

// Given one after the other before the program takes any of their events.
void meanwhileBusy(const std::vector<val>& inputs) {
    val steps = val::array();
    for (const val& input : inputs)
        steps.call<void>("push", input);
    val request = val::object();
    request.set("kind", val("steps"));
    request.set("steps", steps);
    page::input(request, page::Meanwhile::TakeNone);
}

TEST(PageTyping, WhatIsTypedWhileTheProgramIsBusyIsTheFieldsTextWhenEnterAfterItPresses) {
    std::vector<std::string> heard;
    const forms::OwnedForm<TTyping> form(forms::Application(), heard);
    form->Show();
    ASSERT_TRUE(page::waitFor([] { return focused() == "Edit1"; }));
    // What is typed takes the selected text's place; the field takes three characters at most;
    // Enter is the default button's.
    meanwhileBusy(
        {key("4"), key("2"), key("5"), key("x"), key("Backspace"), key(" "), key("Enter")});
    EXPECT_EQ(page::controlOf("TTestTyping", "Edit1")["value"].as<std::string>(), "42 ");
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed: 42 "}));
}

TEST(PageTyping, AKeyRightAfterAClickOrAnArrowIsForTheCellItFocused) {
    std::vector<std::string> heard;
    const forms::OwnedForm<TTyping> form(forms::Application(), heard);
    form->Show();
    ASSERT_TRUE(page::waitFor([] { return focused() == "Edit1"; }));
    val click = page::centreOf(page::controlOf("TTestTyping", "Cell1"));
    click.set("kind", val("click"));
    // The click flips the cell; Left moves to the cell beside, whose press Space is, and 0 sets
    // that one; no digit reaches the field.
    meanwhileBusy({click, key("ArrowLeft"), key(" "), key("0")});
    EXPECT_EQ(focused(), "Cell0");
    EXPECT_EQ(heard, (std::vector<std::string>{"Cell1 flip", "Cell0 flip", "Cell0 0"}));
    EXPECT_EQ(page::controlOf("TTestTyping", "Edit1")["value"].as<std::string>(), "0");
}

} // namespace
