// What only the browser backend shows of the focus: the page's listener must say at once what a
// key does, so a click's focus reaches the core before the program takes its next events, and
// the default frame the core moves is the page's own drawing. The inputs are real (PageInput.h).

#include "PageInput.h"
#include "TestForm.h"

#include <emscripten/val.h>
#include <gtest/gtest.h>
#include <string>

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

} // namespace
