#pragma once

// What the tests of the forms layer share whatever the backend: a form with one button, built
// from one of the test layouts, the error messages with the text their box shows, and the
// faulty layouts.

#include "Application.h"

#include <functional>
#include <string>

namespace testforms {

class TTestForm : public forms::TForm {
public:
    TTestForm(
        forms::TApplication& owner, std::string className, std::function<void()> onClick = [] {})
        : TForm(owner, std::move(className))
        , m_onClick(std::move(onClick)) {}

private:
    void Bind(forms::Binder& binder) override {
        binder.Bind("Button1", Button1);
        binder.Handler("Button1Click", m_onClick);
    }
    forms::TButton* Button1 = nullptr;
    std::function<void()> m_onClick;
};

// A full stop follows a message whose last character sorts after it.
struct ErrorText {
    const char* message;
    const char* shown;
};

inline constexpr ErrorText ErrorTexts[] = {
    {"Линия занята", "Линия занята."},
    {"code 42", "code 42."},
    {"a/b/", "a/b/."},
    {"Готово.", "Готово."},
    {"Нет!", "Нет!"},
    {"(a)", "(a)"},
    {"a-", "a-"},
    {"пробел ", "пробел "},
    {"", ""},
    {"<b>Линия</b> занята &amp; <br>", "<b>Линия</b> занята &amp; <br>."}, // not markup
};

// The tests' faulty layouts, and what the error box says of each. Most faults are found by the
// core as it reads the layout; a few are met in the backend's own code, the built-in files it
// looks up or a window it has built and must free again.
struct FaultyLayout {
    const char* className;
    const char* says;
};

inline constexpr FaultyLayout FaultyLayouts[] = {
    {"TTestUnknownClass", "control \"Edit1\": unknown control class \"TMemo\""},
    {"TTestUnknownProperty", "control \"Button1\": unknown property \"Colour\""},
    {"TTestUnknownHandler", "TTestUnknownHandler has no handler \"Button1Klick\""},
    {"TTestMissingControl", "no control is named \"Button1\""}, // its window is built
    {"TTestWrongClass", "Layout of TTestWrongClass: control \"Button1\" is not a TButton."},
    {"TTestUnusedHandler", "nothing is bound to the handler \"Button1Click\""},
    {"TTestBadColour", "unknown colour \"clPurple\""},
    {"TTestMissingGeometry", "control \"Button1\": needs Top"},
    {"TTestBadBorderIcon", "Layout of TTestBadBorderIcon: BorderIcons cannot hold \"Help\""},
    {"TTestBadAnchor", "control \"Label1\": Anchors cannot hold \"akMiddle\""},
    {"TTestSecondName", "control \"Button1\": a second control is named \"Button1\""},
    {"TTestBadJson", "Layout of TTestBadJson: not valid JSON"},
    {"TTestNoSuchLayout", "No layout is built in for the form class TTestNoSuchLayout"},
    {"../layouts/TTestGood", "No layout is built in for the form class ../layouts/TTestGood"},
    {"TTestBadPicture", "control \"Image1\": The JPEG picture cannot be read"},
    {"TTestMissingIcon", "Layout of TTestMissingIcon: no icon \"NOSUCHICON\" is built in"},
};

} // namespace testforms
