#pragma once

// Real input to the page, from inside it: the program asks the harness outside (run_suite.py)
// for a click or a key, which Chromium delivers as it delivers a user's. Shared by the window
// suite's driver (WebDriver.cpp) and the backend's own tests.

#include <emscripten/val.h>
#include <functional>
#include <string_view>

namespace page {

using emscripten::val;

// Waits, the page handing the program its events meanwhile, until the condition holds; false if
// it does not within the bound.
bool waitFor(const std::function<bool()>& condition, double ms = 20000);

// What the program does while the harness gives the input.
enum class Meanwhile {
    TakeEvents, // as the program does: it then takes the events the input set going
    // The page hands the program none, as while it is busy elsewhere: the page's listeners
    // alone hear of the input until it is done.
    TakeNone,
};
// Asks the harness for the input: {kind: "click", x, y}, {kind: "key", key, shift, control,
// alt}, or {kind: "steps", steps: [...]}, one after the other; or for what the page's clipboard
// holds, {kind: "clipboard"}, which it reads with the browser's leave for the reading alone and
// answers in the request's answer: {text, html} or {error}. Returns once it is done.
void input(val request, Meanwhile meanwhile = Meanwhile::TakeEvents);

val centreOf(const val& element);
// The window of the form class; one of its controls by its layout name.
val windowOf(std::string_view form);
val controlOf(std::string_view form, std::string_view control);

} // namespace page
