// The core's layout of a window on the recording backend, whose texts measure a third of their
// font's height a character, and a fifth more than it a line (12 pixels high: 4 a character,
// 14 a line): where the anchors put each control as the client area grows and shrinks, a label
// taking its caption's size and a font's, and how much of the window a pass measures and places.
//
// The test layout, its client area 200 by 100: the label Plain at 8, 8; Stretched at 8, 28, 100
// by 20, anchored right; Tall at 120, 8, 30 by 50, anchored at the bottom; the panel Box at 8,
// 52, 104 by 40, anchored right and at the bottom, holding the word-wrapped Note at 4, 4, 60
// wide, anchored right, and Corner at 70, 20, 30 by 16, anchored at the bottom; the label Foot at
// 160, 70, anchored at the bottom.

#include "Application.h"
#include "FakePlatform.h"
#include "TestForm.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

namespace {

using forms::layout::Rect;

class TLaidOut : public forms::TForm {
public:
    TLaidOut(forms::TApplication& owner, std::function<void(TLaidOut&)> onClick)
        : TForm(owner, "TTestLayout")
        , m_onClick(std::move(onClick)) {}

    forms::TLabel* Plain = nullptr;
    forms::TLabel* Note = nullptr;
    forms::TLabel* Foot = nullptr;

private:
    void Bind(forms::Binder& binder) override {
        binder.Bind("Plain", Plain);
        binder.Bind("Note", Note);
        binder.Bind("Foot", Foot);
        binder.Handler("StretchedClick", [this] { m_onClick(*this); });
    }
    std::function<void(TLaidOut&)> m_onClick;
};

// A shown window of the test layout; a press of Stretched runs `onClick` as its handler.
class Layout : public ::testing::Test {
protected:
    void SetUp() override {
        app.CreateForm(form, [this](TLaidOut& f) { onClick(f); });
        form->Show();
        window = fake::window("TTestLayout");
        ASSERT_NE(window, nullptr);
    }

    Rect bounds(const char* control) const { return window->controls.at(control).bounds; }
    const fake::Control& control(const char* name) const { return window->controls.at(name); }
    // The captions given in one press of the button, as a handler gives them.
    void pressSetting(std::function<void(TLaidOut&)> set) {
        onClick = std::move(set);
        window->Press("Stretched");
    }

    forms::TApplication app;
    TLaidOut* form = nullptr;
    fake::Window* window = nullptr;
    std::function<void(TLaidOut&)> onClick = [](TLaidOut&) {};
};

void expectBounds(const Rect& got, const Rect& want, const char* control) {
    EXPECT_EQ(got.left, want.left) << control;
    EXPECT_EQ(got.top, want.top) << control;
    EXPECT_EQ(got.width, want.width) << control;
    EXPECT_EQ(got.height, want.height) << control;
}

TEST_F(Layout, AnchoredEdgesKeepTheirGapsAsTheClientAreaGrowsAndShrinks) {
    struct Row {
        const char* what;
        int width, height;
        Rect plain, stretched, tall, box, note, corner, foot;
    };
    const Row rows[] = {
        {"as designed",
         200,
         100,
         {8, 8, 20, 14},
         {8, 28, 100, 20},
         {120, 8, 30, 50},
         {8, 52, 104, 40},
         {4, 4, 60, 14},
         {70, 20, 30, 16},
         {160, 70, 12, 14}},
        {"wider and taller",
         300,
         150,
         {8, 8, 20, 14},
         {8, 28, 200, 20},
         {120, 8, 30, 100},
         {8, 52, 204, 90},
         {4, 4, 160, 14},
         {70, 20, 30, 66},
         {160, 70, 12, 64}},
        {"only wider",
         260,
         100,
         {8, 8, 20, 14},
         {8, 28, 160, 20},
         {120, 8, 30, 50},
         {8, 52, 164, 40},
         {4, 4, 120, 14},
         {70, 20, 30, 16},
         {160, 70, 12, 14}},
        {"only taller",
         200,
         130,
         {8, 8, 20, 14},
         {8, 28, 100, 20},
         {120, 8, 30, 80},
         {8, 52, 104, 70},
         {4, 4, 60, 14},
         {70, 20, 30, 46},
         {160, 70, 12, 44}},
        // The note, squeezed to nothing, breaks after every word and holds the widest.
        {"smaller than designed",
         120,
         70,
         {8, 8, 20, 14},
         {8, 28, 20, 20},
         {120, 8, 30, 20},
         {8, 52, 24, 10},
         {4, 4, 12, 42},
         {70, 20, 30, 0},
         {160, 70, 12, 0}},
        {"smaller than the gaps",
         10,
         10,
         {8, 8, 20, 14},
         {8, 28, 0, 20},
         {120, 8, 30, 0},
         {8, 52, 0, 0},
         {4, 4, 12, 42},
         {70, 20, 30, 0},
         {160, 70, 12, 0}},
        {"as designed again",
         200,
         100,
         {8, 8, 20, 14},
         {8, 28, 100, 20},
         {120, 8, 30, 50},
         {8, 52, 104, 40},
         {4, 4, 60, 14},
         {70, 20, 30, 16},
         {160, 70, 12, 14}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        window->Resize(row.width, row.height);
        expectBounds(bounds("Plain"), row.plain, "Plain");
        expectBounds(bounds("Stretched"), row.stretched, "Stretched");
        expectBounds(bounds("Tall"), row.tall, "Tall");
        expectBounds(bounds("Box"), row.box, "Box");
        expectBounds(bounds("Note"), row.note, "Note");
        expectBounds(bounds("Corner"), row.corner, "Corner");
        expectBounds(bounds("Foot"), row.foot, "Foot");
    }
}

TEST_F(Layout, ALabelTakesItsCaptionsSizeAsItGrowsAndShrinks) {
    struct Row {
        const char* label;
        const char* caption;
        Rect bounds;
    };
    const Row rows[] = {
        {"Plain", "Слева направо", {8, 8, 52, 14}},
        {"Plain", "Я", {8, 8, 4, 14}},
        {"Plain", "", {8, 8, 0, 14}},
        {"Plain", "Слева", {8, 8, 20, 14}},
        // A word-wrapped one keeps its width and takes the lines' height, unless a word is wider.
        {"Note", "раз два три четыре пять", {4, 4, 60, 28}},
        {"Note", "раз", {4, 4, 60, 14}},
        {"Note", "электроэнцефалограмма", {4, 4, 84, 14}},
        {"Note", "раз два три", {4, 4, 60, 14}},
        // One anchored at the bottom takes its caption's width and keeps its anchored height.
        {"Foot", "внизу справа", {160, 70, 48, 14}},
        {"Foot", "н", {160, 70, 4, 14}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.label) + ": " + row.caption);
        pressSetting([&row](TLaidOut& f) {
            forms::TLabel* label = std::string_view(row.label) == "Plain"  ? f.Plain
                                   : std::string_view(row.label) == "Note" ? f.Note
                                                                           : f.Foot;
            label->SetCaption(row.caption);
        });
        expectBounds(bounds(row.label), row.bounds, row.label);
    }
    // A caption longer than the window is wide runs past its edge: the label is not cut.
    pressSetting([](TLaidOut& f) { f.Plain->SetCaption(std::string(60, 'x')); });
    expectBounds(bounds("Plain"), {8, 8, 240, 14}, "Plain");
}

// A font twice as large, as at a new density: every label takes its text's new size, in the
// room its anchors give it; the other controls keep theirs, and every control is placed anew.
TEST_F(Layout, AFontChangeMeasuresEveryLabelAgainAndPlacesEveryControl) {
    window->Resize(300, 150);
    std::map<std::string, int> placedBefore;
    for (const auto& [name, c] : window->controls)
        placedBefore[name] = c.places;
    window->ScaleFonts(200);
    struct Row {
        const char* control;
        Rect bounds;
    };
    const Row rows[] = {
        {"Plain", {8, 8, 40, 28}},   {"Stretched", {8, 28, 200, 20}}, {"Tall", {120, 8, 30, 100}},
        {"Box", {8, 52, 204, 90}},   {"Note", {4, 4, 160, 28}},       {"Corner", {70, 20, 30, 66}},
        {"Foot", {160, 70, 24, 64}},
    };
    for (const Row& row : rows) {
        expectBounds(bounds(row.control), row.bounds, row.control);
        EXPECT_EQ(control(row.control).places, placedBefore[row.control] + 1) << row.control;
    }
    window->ScaleFonts(100);
    expectBounds(bounds("Plain"), {8, 8, 20, 14}, "Plain");
    expectBounds(bounds("Note"), {4, 4, 160, 14}, "Note");
}

// However often a handler changes a caption, the window is laid out once as the event ends: each
// label measured once, and only what moved placed again.
TEST_F(Layout, AnEventLaysTheWindowOutOnceItIsDone) {
    const auto counts = [this] {
        std::map<std::string, std::pair<int, int>> now;
        for (const auto& [name, c] : window->controls)
            now[name] = {c.measures, c.places};
        return now;
    };
    const auto before = counts();
    pressSetting([this](TLaidOut& f) {
        f.Plain->SetCaption("раз");
        f.Plain->SetCaption("раз два");
        f.Note->SetCaption("четыре");
        f.Note->SetCaption("раз два три"); // as it was
        // Nothing is laid out before the handler is done.
        EXPECT_EQ(bounds("Plain").width, 20);
    });
    const auto after = counts();
    const struct {
        const char* control;
        int measures, places;
    } rows[] = {
        {"Plain", 1, 1},     {"Note", 1, 0}, {"Foot", 0, 0},
        {"Stretched", 0, 0}, {"Box", 0, 0},  {"Corner", 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(after.at(row.control).first - before.at(row.control).first, row.measures)
            << row.control;
        EXPECT_EQ(after.at(row.control).second - before.at(row.control).second, row.places)
            << row.control;
    }
    expectBounds(bounds("Plain"), {8, 8, 28, 14}, "Plain");
}

// A handler of one window that changes another's caption, and then shows a modal dialog: the other
// window is laid out before the dialog takes the events, and again once the handler is done.
TEST_F(Layout, WhatAHandlerChangesInAnotherWindowIsLaidOutBeforeADialogAndAfter) {
    TLaidOut* other = nullptr;
    app.CreateForm(other, [](TLaidOut&) {});
    other->Show();
    fake::Window* otherWindow = nullptr;
    for (fake::Window* w : fake::platform().windows)
        if (w != window && w->layout.className == "TTestLayout")
            otherWindow = w;
    ASSERT_NE(otherWindow, nullptr);
    Rect whileModal;
    fake::platform().meanwhile.push_back([&] {
        whileModal = otherWindow->controls.at("Plain").bounds;
        fake::window("TTestGood")->CloseBox();
    });
    pressSetting([&](TLaidOut&) {
        other->Plain->SetCaption("раз два три");
        const forms::OwnedForm<testforms::TTestForm> dialog(app, "TTestGood");
        dialog->ShowModal();
        other->Plain->SetCaption("раз");
    });
    expectBounds(whileModal, {8, 8, 44, 14}, "Plain while the dialog shows");
    expectBounds(otherWindow->controls.at("Plain").bounds, {8, 8, 12, 14}, "Plain afterwards");
}

} // namespace
