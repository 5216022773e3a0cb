// The forms core without any window system: its window rules, error texts, errors in handlers,
// the order of shutdown, what a window hears of its controls, modal showing and the About
// panel's colour. The window suite runs on this backend as well, in a program of its own.

#include "About.h"
#include "Application.h"
#include "DesktopColour.h"
#include "FakePlatform.h"
#include "MainWindow.h"
#include "TestForm.h"
#include "WindowRules.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace {

using testforms::TTestForm;

// The desktop of the classic Windows look: red 0, green 128, blue 128.
constexpr zorvik::TColor ClassicTeal = 0x00808000;
// The system's desktop colour, by its index 1, as a layout names it.
constexpr zorvik::TColor SystemDesktop = 0x80000001;

class FormsCore : public ::testing::Test {
protected:
    forms::TApplication app;
    fake::Platform& platform = fake::platform();
};

TEST(ErrorText, AFullStopFollowsAMessageWhoseLastCharacterSortsAfterIt) {
    for (const auto& row : testforms::ErrorTexts)
        EXPECT_EQ(forms::ErrorBoxText(row.message), row.shown) << row.message;
}

TEST(WindowRules, ACentredFrameNeverGoesBeyondTheScreensTopLeft) {
    struct Row {
        forms::layout::Rect screen;
        int width, height;
        int left, top;
    };
    const Row rows[] = {
        {{0, 0, 1024, 768}, 300, 234, 362, 267},
        {{0, 0, 1024, 768}, 301, 235, 361, 266}, // an odd remainder rounds towards the top left
        {{-1920, 0, 1920, 1080}, 400, 300, -1160, 390}, // a primary screen left of the origin
        {{0, 24, 800, 576}, 300, 234, 250, 195},        // below a panel along the top
        {{0, 0, 280, 200}, 300, 234, 0, 0},             // larger than the screen
        {{0, 0, 280, 200}, 200, 234, 40, 0},
    };
    for (const Row& row : rows) {
        const auto placed = forms::rules::CentredFrame(row.screen, row.width, row.height);
        EXPECT_EQ(placed.left, row.left) << row.width << " x " << row.height;
        EXPECT_EQ(placed.top, row.top) << row.width << " x " << row.height;
        EXPECT_EQ(placed.width, row.width);
        EXPECT_EQ(placed.height, row.height);
    }
}

// The main window's designed frame, 401 wide at 262, 162, on pages of several widths.
TEST(WindowRules, OnANarrowPageADesignedWindowMovesInToItsLeftEdge) {
    struct Row {
        const char* what;
        forms::layout::Rect screen;
        int left, top;
    };
    const Row rows[] = {
        {"a wide page: as designed", {0, 0, 1280, 800}, 262, 162},
        {"just wide enough", {0, 0, 663, 800}, 262, 162},
        {"a pixel too narrow", {0, 0, 662, 800}, 0, 162},
        {"a phone", {0, 0, 390, 844}, 0, 162},
        {"narrower than the window: its left edge still at the page's", {0, 0, 300, 500}, 0, 162},
        {"a page scrolled along", {100, 0, 390, 844}, 100, 162},
    };
    for (const Row& row : rows) {
        const auto placed = forms::rules::DesignedInView(row.screen, {262, 162, 401, 273});
        EXPECT_EQ(placed.left, row.left) << row.what;
        EXPECT_EQ(placed.top, row.top) << row.what;
        EXPECT_EQ(placed.width, 401);
        EXPECT_EQ(placed.height, 273);
    }
}

TEST(WindowRules, ALabelFitsItsTextAndAWrappingOneKeepsItsWidthUnlessAWordIsWider) {
    using forms::rules::FittedLabel;
    const auto expect = [](forms::rules::Size got, int width, int height) {
        EXPECT_EQ(got.width, width);
        EXPECT_EQ(got.height, height);
    };
    expect(FittedLabel(false, 144, {101, 13}), 101, 13); // one line: the text's own size
    expect(FittedLabel(false, 50, {101, 13}), 101, 13);
    expect(FittedLabel(true, 211, {198, 39}), 211, 39); // wrapped: the width stays
    expect(FittedLabel(true, 40, {52, 13}), 52, 13);    // a word wider than the label
}

TEST(WindowRules, AnAnchoredEdgeKeepsItsGapToTheParentsEdge) {
    forms::layout::Control label;
    label.kind = forms::layout::ControlClass::Label;
    const forms::layout::Rect laidOut{64, 104, 211, 39};
    const auto gaps = forms::rules::GapsOf(laidOut, {281, 161});
    EXPECT_EQ(gaps.right, 6);
    EXPECT_EQ(gaps.bottom, 18);
    struct Row {
        bool right, bottom;
        forms::layout::Rect after;
    };
    const Row rows[] = {
        {false, false, {64, 104, 211, 39}},
        {true, false, {64, 104, 311, 39}},
        {false, true, {64, 104, 211, 89}},
        {true, true, {64, 104, 311, 89}},
    };
    for (const Row& row : rows) {
        label.anchorRight = row.right;
        label.anchorBottom = row.bottom;
        const auto b = forms::rules::Anchored(label, laidOut, gaps, {381, 211});
        EXPECT_EQ(b.left, row.after.left);
        EXPECT_EQ(b.top, row.after.top);
        EXPECT_EQ(b.width, row.after.width) << row.right << row.bottom;
        EXPECT_EQ(b.height, row.after.height) << row.right << row.bottom;
    }
    // Narrower than the gaps leave room for: no negative size.
    label.anchorRight = label.anchorBottom = true;
    const auto squeezed = forms::rules::Anchored(label, laidOut, gaps, {30, 30});
    EXPECT_EQ(squeezed.width, 0);
    EXPECT_EQ(squeezed.height, 0);
}

// A label's bounds where its anchors put it, its text measured as 101 by 13 on one line or 52 by
// 26 broken within the width.
TEST(WindowRules, ALabelTakesItsTextsSizeButAnAnchoredHeight) {
    struct Row {
        const char* what;
        bool wordWrap, bottom;
        forms::layout::Rect anchored;
        forms::rules::Size text;
        forms::layout::Rect fitted;
    };
    const Row rows[] = {
        {"one line", false, false, {8, 8, 144, 13}, {101, 13}, {8, 8, 101, 13}},
        {"one line, anchored at the bottom",
         false,
         true,
         {8, 8, 144, 40},
         {101, 13},
         {8, 8, 101, 40}},
        {"wrapped", true, false, {64, 104, 211, 13}, {52, 26}, {64, 104, 211, 26}},
        {"wrapped, anchored at the bottom",
         true,
         true,
         {64, 104, 211, 40},
         {52, 26},
         {64, 104, 211, 40}},
        {"wrapped, a word wider", true, false, {64, 104, 40, 13}, {52, 26}, {64, 104, 52, 26}},
        {"squeezed to nothing", true, true, {64, 104, 0, 0}, {52, 26}, {64, 104, 52, 0}},
    };
    for (const Row& row : rows) {
        forms::layout::Control label;
        label.wordWrap = row.wordWrap;
        label.anchorBottom = row.bottom;
        const auto b = forms::rules::FittedBounds(label, row.anchored, row.text);
        EXPECT_EQ(b.left, row.fitted.left) << row.what;
        EXPECT_EQ(b.top, row.fitted.top) << row.what;
        EXPECT_EQ(b.width, row.fitted.width) << row.what;
        EXPECT_EQ(b.height, row.fitted.height) << row.what;
    }
}

TEST_F(FormsCore, AnErrorInAHandlerIsShownOnceAndTheProgramGoesOn) {
    int clicks = 0;
    TTestForm* form = nullptr;
    app.CreateForm(form, "TTestGood", [&clicks] {
        if (++clicks == 1)
            throw forms::Error("Линия занята");
        throw 7;
    });
    form->Show();
    fake::Window& window = *fake::window("TTestGood");
    window.Activate();
    window.Press("Button1");
    window.Press("Button1");
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[0].text, "Линия занята.");
    EXPECT_EQ(platform.boxes[1].text, "Unknown error.");
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(window.active); // again, once the box has gone
}

TEST_F(FormsCore, AnErrorBoxDisablesEveryWindowWhileItShowsAndGivesThemBack) {
    TTestForm* failing = nullptr;
    TTestForm* beside = nullptr;
    app.CreateForm(failing, "TTestGood", [] { throw forms::Error("Линия занята"); });
    app.CreateForm(beside, "TTestAnchors");
    failing->Show();
    beside->Show();
    fake::Window& window = *fake::window("TTestGood");
    window.Activate();
    window.Press("Button1");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].enabled.empty()) << platform.boxes[0].enabled.front();
    EXPECT_EQ(platform.boxes[0].owner, &window);
    EXPECT_TRUE(window.enabled);
    EXPECT_TRUE(fake::window("TTestAnchors")->enabled);
    EXPECT_TRUE(window.active);
}

// A form of two buttons, the second the default one, both reachable by the test.
class TTwoButtons : public forms::TForm {
public:
    explicit TTwoButtons(forms::TApplication& owner)
        : TForm(owner, "TTestTwoButtons") {}
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;

private:
    void Bind(forms::Binder& binder) override {
        binder.Bind("Button1", Button1);
        binder.Bind("Button2", Button2);
        binder.Handler("Button1Click", [] {});
    }
};

TEST_F(FormsCore, TheFocusAndTheDefaultFrameGoWhereTheWindowsRulesSay) {
    TTwoButtons* form = nullptr;
    app.CreateForm(form);
    TTestForm* other = nullptr;
    app.CreateForm(other, "TTestGood");
    other->Show();
    form->Show();
    fake::Window& window = *fake::window("TTestTwoButtons");
    const auto framed = [&window] {
        std::string names;
        for (const auto& [name, control] : window.controls)
            if (control.framed)
                names += name;
        return names;
    };
    const auto away = [] { fake::window("TTestGood")->Activate(); };
    const auto back = [&window] { window.Activate(); };
    const auto tab = [&window] { window.Key({forms::rules::Key::Tab}); };
    const struct {
        const char* what;
        std::function<void()> step;
        const char* focus;
        const char* framed;
    } steps[] = {
        {"opened", back, "Button1", "Button1"},
        {"Tab", tab, "Button2", "Button2"},
        {"away and back",
         [&] {
             away();
             back();
         },
         "Button2", "Button2"},
        {"the focused one disabled", [&] { form->Button2->SetEnabled(false); }, "", "Button2"},
        {"away and back: the first that can",
         [&] {
             away();
             back();
         },
         "Button1", "Button1"},
        {"enabled again and clicked",
         [&] {
             form->Button2->SetEnabled(true);
             window.Press("Button2");
         },
         "Button2", "Button2"},
        {"the other one disabled", [&] { form->Button1->SetEnabled(false); }, "Button2", "Button2"},
        {"Tab with no other to go to", tab, "Button2", "Button2"},
        {"disabled while away",
         [&] {
             away();
             form->Button2->SetEnabled(false);
             back();
         },
         "", "Button2"},
    };
    for (const auto& step : steps) {
        step.step();
        EXPECT_EQ(window.focus, step.focus) << step.what;
        EXPECT_EQ(framed(), step.framed) << step.what;
    }
}

// A form of an edit field and two cells on a page that it shows and hides, two buttons and a
// live label hidden as built; what the buttons and cells are told is logged.
class TStops : public forms::TForm {
public:
    explicit TStops(forms::TApplication& owner)
        : TForm(owner, "TTestStops") {}
    forms::TPanel* Page = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TBitCell* Cell1 = nullptr;
    forms::TBitCell* Cell2 = nullptr;
    forms::TButton* Go = nullptr;
    forms::TButton* Other = nullptr;
    forms::TLabel* Later = nullptr;
    std::string log;

private:
    void Bind(forms::Binder& binder) override {
        binder.Bind("Page", Page);
        binder.Bind("Edit1", Edit1);
        binder.Bind("Cell1", Cell1);
        binder.Bind("Cell2", Cell2);
        binder.Bind("Go", Go);
        binder.Bind("Other", Other);
        binder.Bind("Later", Later);
        binder.Handler("GoClick", [this] { log += "Go "; });
        binder.Handler("OtherClick", [this] { log += "Other "; });
        for (forms::TBitCell* cell : {Cell1, Cell2})
            cell->OnInput([this, cell](forms::CellInput input) {
                log += cell->Layout().name + (input == forms::CellInput::Flip   ? " flip "
                                              : input == forms::CellInput::Set1 ? " 1 "
                                                                                : " 0 ");
            });
    }
};

TEST_F(FormsCore, EditsAndCellsAreFocusStopsAndAHiddenPageTakesNoneOfItsStops) {
    TStops* form = nullptr;
    app.CreateForm(form);
    form->Show();
    fake::Window& window = *fake::window("TTestStops");
    EXPECT_FALSE(window.controls.at("Later").visible); // hidden as built
    const auto framed = [&window] {
        std::string names;
        for (const auto& [name, control] : window.controls)
            if (control.framed)
                names += name;
        return names;
    };
    using forms::rules::Key;
    const auto key = [&window](Key k) { return [&window, k] { window.Key({k}); }; };
    const struct {
        const char* what;
        std::function<void()> step;
        const char* focus;
        const char* framed;
        const char* log;
    } steps[] = {
        {"opened", [&] { window.Activate(); }, "Edit1", "Go", ""},
        {"typed into", [&] { window.Type("71 5"); }, "Edit1", "Go", ""},
        {"Enter in the field", key(Key::Enter), "Edit1", "Go", "Go "},
        {"Tab", key(Key::Tab), "Cell1", "Go", "Go "},
        {"1 on a cell", key(Key::Digit1), "Cell1", "Go", "Go Cell1 1 "},
        {"Right", key(Key::Right), "Cell2", "Go", "Go Cell1 1 "},
        {"Space on a cell", key(Key::Space), "Cell2", "Go", "Go Cell1 1 Cell2 flip "},
        {"0 on a cell", key(Key::Digit0), "Cell2", "Go", "Go Cell1 1 Cell2 flip Cell2 0 "},
        {"another default",
         [&] {
             form->Go->SetDefault(false);
             form->Other->SetDefault(true);
         },
         "Cell2", "Other", "Go Cell1 1 Cell2 flip Cell2 0 "},
        {"Enter on a cell", key(Key::Enter), "Cell2", "Other",
         "Go Cell1 1 Cell2 flip Cell2 0 Other "},
        {"the page hidden", [&] { form->Page->SetVisible(false); }, "", "Other",
         "Go Cell1 1 Cell2 flip Cell2 0 Other "},
        {"a press of a hidden cell",
         [&] { window.events.Clicked(*window.controls.at("Cell1").layout); }, "", "Other",
         "Go Cell1 1 Cell2 flip Cell2 0 Other "},
        {"Tab past the hidden page", key(Key::Tab), "Go", "Go",
         "Go Cell1 1 Cell2 flip Cell2 0 Other "},
        {"shown again, the focus put on a cell",
         [&] {
             form->Page->SetVisible(true);
             form->Cell1->SetFocus();
         },
         "Cell1", "Other", "Go Cell1 1 Cell2 flip Cell2 0 Other "},
        {"a click on a cell", [&] { window.Press("Cell2"); }, "Cell2", "Other",
         "Go Cell1 1 Cell2 flip Cell2 0 Other Cell2 flip "},
    };
    for (const auto& step : steps) {
        step.step();
        EXPECT_EQ(window.focus, step.focus) << step.what;
        EXPECT_EQ(framed(), step.framed) << step.what;
        EXPECT_EQ(form->log, step.log) << step.what;
    }
    // Three characters at most: the space and the 5 find the field full.
    EXPECT_EQ(form->Edit1->Text(), "071");
    EXPECT_EQ(window.controls.at("Edit1").caption, "071");
    form->Later->SetCaption("Верно");
    form->Later->SetVisible(true);
    EXPECT_TRUE(window.controls.at("Later").visible);
    EXPECT_EQ(window.controls.at("Later").announced, std::vector<std::string>{"Верно"});
}

// Where the platform has no window manager (a page), the window activated last of those still
// showing and taking input takes the activation as the active one closes; elsewhere the core
// leaves that to the window manager.
TEST_F(FormsCore, AsTheActiveWindowClosesTheCoreHandsTheActivationOnWhereThePlatformDoesNot) {
    for (const bool handsOn : {false, true}) {
        platform.handsOnActivation = handsOn;
        TTestForm* good = nullptr;
        TTestForm* two = nullptr;
        TTestForm* anchors = nullptr;
        app.CreateForm(good, "TTestGood");
        app.CreateForm(two, "TTestTwoButtons");
        app.CreateForm(anchors, "TTestAnchors");
        const auto activate = [](const char* form) { fake::window(form)->Activate(); };
        const auto active = [] {
            for (const fake::Window* w : fake::platform().windows)
                if (w->active)
                    return w->layout.className;
            return std::string();
        };
        const struct {
            const char* what;
            std::function<void()> step;
            const char* active;
            const char* activeWhereHandedOn; // by the window manager, which the fake has not
        } steps[] = {
            {"all shown, the last activated active",
             [&] {
                 good->Show();
                 two->Show();
                 anchors->Show();
                 activate("TTestGood");
                 activate("TTestAnchors");
                 activate("TTestTwoButtons");
             },
             "TTestTwoButtons", "TTestTwoButtons"},
            {"the active one closed: the one active before it", [&] { two->Close(); },
             "TTestAnchors", ""},
            {"shown and active again",
             [&] {
                 two->Show();
                 activate("TTestTwoButtons");
             },
             "TTestTwoButtons", "TTestTwoButtons"},
            {"one that is not active closed", [&] { anchors->Close(); }, "TTestTwoButtons",
             "TTestTwoButtons"},
            {"the active one closed: past the hidden one", [&] { two->Close(); }, "TTestGood", ""},
            {"the active one closed: past the disabled one",
             [&] {
                 two->Show();
                 activate("TTestTwoButtons");
                 fake::window("TTestGood")->enabled = false;
                 two->Close();
             },
             "", ""},
        };
        for (const auto& step : steps) {
            step.step();
            EXPECT_EQ(active(), handsOn ? step.activeWhereHandedOn : step.active)
                << step.what << (handsOn ? ", handed on by the platform" : "");
        }
        app.Release(*anchors);
        app.Release(*two);
        app.Release(*good);
    }
}

TEST(StartUp, WithoutADisplayTheRunEndsWithCode1AndSaysWhyOnce) {
    fake::startUpBoxes().clear();
    fake::failToOpen() = "no display to show the window on (nothing at :987)";
    forms::TApplication app;
    bool startedUp = false;
    EXPECT_EQ(app.Execute([&startedUp](forms::TApplication&) { startedUp = true; }), 1);
    EXPECT_FALSE(startedUp);
    ASSERT_EQ(fake::startUpBoxes().size(), 1u);
    EXPECT_EQ(fake::startUpBoxes()[0].title, "zorvik-test");
    EXPECT_EQ(fake::startUpBoxes()[0].text, "no display to show the window on (nothing at :987)");
}

TEST_F(FormsCore, OnlyAScreenThatKeepsWindowsInViewMovesTheMainWindowIn) {
    platform.screen = {0, 0, 390, 844};
    for (const bool inView : {false, true}) {
        platform.keepsInView = inView;
        TMainW* main = nullptr;
        app.CreateForm(main);
        main->Show();
        const forms::layout::Rect frame = fake::window("TMainW")->frame;
        EXPECT_EQ(frame.left, inView ? 0 : 262) << inView;
        EXPECT_EQ(frame.top, 162) << inView;
        app.Release(*main);
    }
}

TEST(Shutdown, TheApplicationFreesItsFormsLastCreatedFirst) {
    fake::freed().clear();
    {
        forms::TApplication app;
        TTestForm* first = nullptr;
        TTestForm* second = nullptr;
        app.CreateForm(first, "TTestGood");
        app.CreateForm(second, "TTestAnchors");
    }
    EXPECT_EQ(fake::freed(), (std::vector<std::string>{"TTestAnchors", "TTestGood"}));
}

class Program : public FormsCore {
protected:
    void SetUp() override {
        app.CreateForm(MainW);
        MainW->Show();
        main = fake::window("TMainW");
        ASSERT_NE(main, nullptr);
        main->Activate();
    }
    void TearDown() override { MainW = nullptr; }

    const fake::Control& control(const std::string& name) const { return main->controls.at(name); }

    fake::Window* main = nullptr;
};

// The backend gets the icon's .ico file as it is built in, and decodes it itself.
TEST_F(Program, AWindowIsBuiltWithItsIconsFile) {
    std::ifstream file(RESOURCES_FOLDER "/icons/MAINICON.ico", std::ios::binary);
    const std::string ico{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(ico.empty());
    EXPECT_TRUE(main->icon == ico);
    testforms::TTestForm* plain = nullptr;
    app.CreateForm(plain, "TTestGood");
    EXPECT_TRUE(fake::window("TTestGood")->icon.empty()); // its layout names none
}

TEST_F(Program, AWindowHearsOnlyOfCaptionsAndColoursThatChange) {
    const std::string unchanged = "Изменений не происходило";
    for (int press = 0; press < 8; ++press) {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        std::map<std::string, std::pair<std::string, int>> before;
        for (const auto& [name, c] : main->controls)
            before[name] = {c.caption, c.changes};
        main->Press("NextButton");
        // The scan resets every set and writes the changed ones again: a set that shows no
        // change before and after the press has not been touched.
        for (int set = 0; set < 8; ++set) {
            const std::string name = "KomSt" + std::to_string(set);
            if (before[name].first == unchanged && control(name).caption == unchanged) {
                EXPECT_EQ(control(name).changes, before[name].second) << name;
            }
        }
        if (press > 0 && press < 7) { // the caption stays from the second press to the seventh
            EXPECT_EQ(control("NextButton").changes, before["NextButton"].second);
        }
    }
}

TEST_F(Program, AboutIsModalAndClosesOnceWithItsOkButton) {
    main->Press("NextButton");
    main->Choose("About1");
    fake::Window& box = *fake::window("TAboutBox");
    EXPECT_FALSE(main->enabled);
    EXPECT_EQ(box.owner, main);
    main->Activate(); // a click on the main window: the box comes to the front again
    EXPECT_TRUE(box.active);
    EXPECT_FALSE(main->active);
    // The press as the platform reports it, then the event loop's turn, which frees the box.
    forms::layout::ForEachControl(box.layout.controls, [&box](const forms::layout::Control& c) {
        if (c.name == "OKButton")
            box.events.Clicked(c);
    });
    EXPECT_EQ(box.closes, 1); // OKButtonClick and the modal result close it once between them
    platform.RunPosted();
    EXPECT_TRUE(main->enabled);
    EXPECT_TRUE(main->active);
    EXPECT_EQ(fake::window("TAboutBox"), nullptr); // freed as soon as it closed
    EXPECT_EQ(app.FormCount(), 1u);
    EXPECT_EQ(control("ComNum").caption, "0"); // the scan is untouched
    EXPECT_TRUE(platform.boxes.empty());
}

// What follows a modal showing runs once, as it closes, with the result of what closed it; the
// form is freed after it, and not before the event is done.
TEST_F(FormsCore, WhatFollowsAModalShowingRunsOnceAsItClosesAndTheFormIsFreedAfter) {
    struct Row {
        const char* how;
        std::function<void(fake::Window&)> close;
        int result;
    };
    const Row rows[] = {
        // Its handler closes it, and its modal result too.
        {"its OK, whose modal result is 1", [](fake::Window& w) { w.Press("OKButton"); }, 1},
        {"its close box", [](fake::Window& w) { w.CloseBox(); }, 2},
    };
    TTestForm* main = nullptr;
    app.CreateForm(main, "TTestGood");
    main->Show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        std::vector<int> results;
        bool presentAsItRan = false;
        app.ShowModalForm<TAboutBox>([&](int result) {
            results.push_back(result);
            presentAsItRan = fake::window("TAboutBox") != nullptr;
        });
        EXPECT_TRUE(results.empty()); // returned at once, still showing
        fake::Window& dialog = *fake::window("TAboutBox");
        EXPECT_TRUE(dialog.shown);
        EXPECT_FALSE(fake::window("TTestGood")->enabled);
        row.close(dialog);
        EXPECT_EQ(results, std::vector<int>{row.result});
        EXPECT_TRUE(presentAsItRan);
        EXPECT_EQ(fake::window("TAboutBox"), nullptr);
        EXPECT_TRUE(fake::window("TTestGood")->enabled);
        EXPECT_EQ(app.FormCount(), 1u);
    }
}

// A modal window belongs to the one that was active, if any; nested, to the modal one below.
TEST_F(FormsCore, AModalWindowIsOwnedByTheWindowThatWasActive) {
    TTestForm* first = nullptr;
    TTestForm* second = nullptr;
    TTestForm* third = nullptr;
    app.CreateForm(first, "TTestGood");
    app.CreateForm(second, "TTestTwoButtons");
    app.CreateForm(third, "TTestAnchors");
    fake::Window& firstWindow = *fake::window("TTestGood");
    fake::Window& secondWindow = *fake::window("TTestTwoButtons");
    fake::Window& thirdWindow = *fake::window("TTestAnchors");
    first->Show();
    second->ShowModal(); // nothing active
    second->Close();
    EXPECT_EQ(secondWindow.owner, nullptr);

    firstWindow.Activate();
    second->ShowModal();
    third->ShowModal();
    EXPECT_FALSE(firstWindow.enabled);
    EXPECT_FALSE(secondWindow.enabled);
    third->Close();
    EXPECT_FALSE(firstWindow.enabled); // the dialog below still holds it
    EXPECT_TRUE(secondWindow.enabled);
    EXPECT_TRUE(secondWindow.active);
    second->Close();
    EXPECT_EQ(secondWindow.owner, &firstWindow);
    EXPECT_EQ(thirdWindow.owner, &secondWindow);
    EXPECT_TRUE(firstWindow.enabled);
    EXPECT_TRUE(firstWindow.active);
}

// Showings that end out of their order give every window back only once none holds it, and an
// error raised in a modal form's handler is shown over it, the program going on.
TEST_F(FormsCore, AModalFormsErrorIsShownOverItAndEveryWindowComesBackOnce) {
    TTestForm* main = nullptr;
    TTestForm* dialog = nullptr;
    TTestForm* inner = nullptr;
    app.CreateForm(main, "TTestGood");
    app.CreateForm(dialog, "TTestTwoButtons", [] { throw forms::Error("Линия занята"); });
    app.CreateForm(inner, "TTestAnchors");
    fake::Window& mainWindow = *fake::window("TTestGood");
    fake::Window& dialogWindow = *fake::window("TTestTwoButtons");
    main->Show();
    mainWindow.Activate();
    dialog->ShowModal();
    dialogWindow.Press("Button1");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Линия занята.");
    EXPECT_EQ(platform.boxes[0].owner, &dialogWindow);
    EXPECT_TRUE(platform.boxes[0].enabled.empty());
    EXPECT_FALSE(mainWindow.enabled); // the dialog still holds it
    EXPECT_TRUE(dialogWindow.enabled);
    EXPECT_TRUE(dialogWindow.active);
    EXPECT_TRUE(dialogWindow.shown);

    inner->ShowModal();
    dialog->Close(); // below the inner one: the main window stays held
    EXPECT_FALSE(mainWindow.enabled);
    inner->Close();
    EXPECT_TRUE(mainWindow.enabled);
    EXPECT_TRUE(dialogWindow.enabled);
}

// The About panel shows the system's desktop colour only where both its texts, in the window
// text colour and in lime, can be read on it; elsewhere the classic one.
TEST_F(Program, TheAboutPanelTakesTheDesktopColourOnlyWhereItsTextsStayReadable) {
    struct Row {
        const char* system;
        zorvik::TColor desktop;
        zorvik::TColor windowText;
        zorvik::TColor shown; // on the panel and every label on it
    };
    const Row rows[] = {
        {"Windows 10 and 11: black on black", 0x000000, 0x000000, ClassicTeal},
        {"white: lime is lost", 0xFFFFFF, 0x000000, ClassicTeal},
        {"the classic teal", 0x808000, 0x000000, SystemDesktop},
        {"Windows 2000's blue", 0xA56E3A, 0x000000, SystemDesktop},
        {"black with white window text", 0x000000, 0xFFFFFF, SystemDesktop},
        {"dark grey: black text is lost", 0x404040, 0x000000, ClassicTeal},
    };
    const std::uint8_t desktop = 1;
    const std::uint8_t windowText = 8;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        EXPECT_EQ(forms::ReadableDesktop(row.desktop, row.windowText), row.shown);
        platform.systemColours = {{desktop, row.desktop}, {windowText, row.windowText}};
        std::vector<zorvik::TColor> seen;
        main->Choose("About1");
        fake::Window& box = *fake::window("TAboutBox");
        const auto& panel = box.layout.controls.at(0);
        ASSERT_EQ(panel.name, "Panel1");
        seen.push_back(panel.colour);
        for (const auto& label : panel.controls)
            if (label.kind == forms::layout::ControlClass::Label)
                seen.push_back(label.colour);
        box.Press("OKButton");
        EXPECT_EQ(seen, std::vector<zorvik::TColor>(7, row.shown));
    }
}

// With nothing known of the system's colours, the About panel is the classic teal.
TEST_F(Program, WithoutTheSystemsColoursTheAboutPanelIsTheClassicTeal) {
    main->Choose("About1");
    fake::Window& box = *fake::window("TAboutBox");
    EXPECT_EQ(box.layout.controls.at(0).colour, ClassicTeal);
    box.Press("OKButton");
}

} // namespace
