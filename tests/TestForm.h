#pragma once

// What the tests of the forms layer share whatever the backend: a form with one button, built
// from one of the test layouts, and the error messages with the text their box shows.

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

} // namespace testforms
