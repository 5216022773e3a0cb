// The window suite's hands and eyes on the browser backend, inside the page. Inputs are real:
// the driver asks the harness outside (run_suite.py) for a click or a key, which Chromium
// delivers as it delivers a user's, and takes the program's events until the harness has done
// it. What the windows show is read from the page's elements and their computed styles. The
// suite sleeps between its steps (Asyncify), while the page hands the program its events, as a
// user waits for what they look for; the program never sleeps.

#include "Driver.h"
#include "PageInput.h"
#include "WebBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

forms::web::WebPlatform& platform() {
    return forms::web::WebPlatform::Current();
}

emscripten::val document() {
    return emscripten::val::global("document");
}

std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

} // namespace

namespace page {

namespace {
// Returns once the program has taken the events queued so far, and run what they posted.
void settle() {
    bool settled = false;
    platform().Post([&settled] { settled = true; });
    ASSERT_TRUE(waitFor([&settled] { return settled; })) << "what the input set going never ran";
}
} // namespace

bool waitFor(const std::function<bool()>& condition, double ms) {
    const double end = emscripten_get_now() + ms;
    while (!condition()) {
        if (emscripten_get_now() > end)
            return false;
        emscripten_sleep(2);
    }
    return true;
}

void input(val request, Meanwhile meanwhile) {
    static int last = 0;
    request.set("id", ++last);
    request.set("done", false);
    val::global("zorvikRequests").call<void>("push", request);
    const auto done = [&request] { return request["done"].isTrue(); };
    if (meanwhile == Meanwhile::TakeNone) {
        // The page's handing over held back, as while the program is busy elsewhere; what came
        // meanwhile taken at once after.
        val module = val::global("Module");
        const val take = module["_zorvik_take"];
        module.set("_zorvik_take", val::global("Function").new_());
        const double end = emscripten_get_now() + 20000;
        while (!done() && emscripten_get_now() < end)
            emscripten_sleep(5);
        module.set("_zorvik_take", take);
        take();
    }
    ASSERT_TRUE(waitFor(done)) << "the harness did not give the input";
    settle();
}

val centreOf(const val& element) {
    const val box = element.call<val>("getBoundingClientRect");
    val point = val::object();
    point.set("x", box["left"].as<double>() + box["width"].as<double>() / 2);
    point.set("y", box["top"].as<double>() + box["height"].as<double>() / 2);
    return point;
}

val windowOf(std::string_view form) {
    const val w = document().call<val>("querySelector", val("[data-form=" + quoted(form) + "]"));
    if (w.isNull())
        throw std::runtime_error("no window of the form class " + std::string(form));
    return w;
}

val controlOf(std::string_view form, std::string_view control) {
    const val c =
        windowOf(form).call<val>("querySelector", val("[data-name=" + quoted(control) + "]"));
    if (c.isNull())
        throw std::runtime_error(std::string(form) + " has no control " + std::string(control));
    return c;
}

} // namespace page

namespace suite {

namespace {

using namespace page;

forms::TApplication* application = nullptr;

// The name the page gives the key.
const char* keyName(Key key) {
    static constexpr std::pair<Key, const char*> names[] = {
        {Key::Enter, "Enter"},
        {Key::Space, " "},
        {Key::Escape, "Escape"},
        {Key::Tab, "Tab"},
        {Key::Left, "ArrowLeft"},
        {Key::Right, "ArrowRight"},
        {Key::Up, "ArrowUp"},
        {Key::Down, "ArrowDown"},
        {Key::Digit0, "0"},
        {Key::Digit1, "1"},
        {Key::Backspace, "Backspace"},
    };
    return std::find_if(std::begin(names), std::end(names),
                        [key](const auto& pair) { return pair.first == key; })
        ->second;
}

// A key, by the name the page gives it, pressed and let go with the modifiers held.
val keyRequest(const std::string& key, Modifiers modifiers) {
    val request = val::object();
    request.set("kind", val("key"));
    request.set("key", val(key));
    request.set("shift", val(modifiers.shift));
    request.set("control", val(modifiers.control));
    request.set("alt", val(modifiers.alt));
    return request;
}

void clickAt(val point) {
    point.set("kind", val("click"));
    input(point);
}

bool shows(const val& window) {
    return window["style"]["visibility"].as<std::string>() == "visible";
}

// Nothing of another window lies over the middle of the window's frame.
bool uncovered(const val& window) {
    const val middle = centreOf(window);
    const val there = document().call<val>("elementFromPoint", middle["x"], middle["y"]);
    return !there.isNull() && window.call<bool>("contains", there);
}

// An element's box in the page's viewport, to the nearest whole CSS pixel.
Bounds boxOf(const val& element) {
    const val box = element.call<val>("getBoundingClientRect");
    const auto pixels = [&box](const char* edge) {
        return int(std::lround(box[edge].as<double>()));
    };
    return {pixels("left"), pixels("top"), pixels("width"), pixels("height")};
}

val errorBox() {
    return document().call<val>("querySelector", val("[data-box]"));
}

class WebDriver final : public Driver {
public:
    forms::TApplication& App() override { return *application; }

    void AsUser(const std::function<void()>& steps) override { steps(); }

    void InFront(std::string_view form) override {
        ASSERT_TRUE(waitFor([form] {
            const val w =
                document().call<val>("querySelector", val("[data-form=" + quoted(form) + "]"));
            return !w.isNull() && shows(w) &&
                   w["classList"].call<bool>("contains", val("zv-active")) &&
                   w.call<bool>("contains", document()["activeElement"]) && uncovered(w);
        })) << form
            << " is not in front";
    }
    // A click on its title where the user sees it: on a page too small for the windows side by
    // side, another may cover the title's middle.
    void Activate(std::string_view form) override {
        const val title = windowOf(form).call<val>("querySelector", val(".zv-title > span"));
        val point = centreOf(title);
        const val box = title.call<val>("getBoundingClientRect");
        for (double x = box["left"].as<double>() + 2; x < box["right"].as<double>(); x += 8) {
            const val there = document().call<val>("elementFromPoint", x, point["y"]);
            if (!there.isNull() && title.call<bool>("contains", there)) {
                point.set("x", x);
                break;
            }
        }
        clickAt(point);
        InFront(form);
    }
    void Click(std::string_view form, std::string_view control) override {
        clickAt(centreOf(controlOf(form, control)));
    }
    void ClickBackground(std::string_view form, Point at) override {
        const val client = windowOf(form).call<val>("querySelector", val(".zv-client"));
        const val box = client.call<val>("getBoundingClientRect");
        val point = val::object();
        point.set("x", box["left"].as<double>() + at.x + 0.5);
        point.set("y", box["top"].as<double>() + at.y + 0.5);
        const val there = document().call<val>("elementFromPoint", point["x"], point["y"]);
        ASSERT_TRUE(there.equals(client)) << "something else lies there"; // nothing else there
        clickAt(point);
    }
    void Press(Key key, Modifiers modifiers) override {
        input(keyRequest(keyName(key), modifiers));
    }
    // One request of all the keys, which the harness gives one after the other.
    void Type(std::string_view text) override {
        val steps = val::array();
        for (const char c : text)
            steps.call<void>("push", keyRequest(std::string(1, c), {}));
        val request = val::object();
        request.set("kind", val("steps"));
        request.set("steps", steps);
        input(request);
    }
    void CloseBox(std::string_view form) override {
        clickAt(centreOf(windowOf(form).call<val>("querySelector", val("[data-close]"))));
    }
    // Alt with the menu's letter opens it; the item's letter takes the item.
    void Choose(std::string_view form, std::string_view item) override {
        InFront(form);
        const val entry = controlOf(form, item);
        const val title = entry.call<val>("closest", val(".zv-menu"))["firstChild"];
        val open = val::object();
        open.set("kind", val("key"));
        open.set("key", title.call<val>("getAttribute", val("data-letter")));
        open.set("alt", val(true));
        input(open);
        ASSERT_TRUE(waitFor([&entry] { return !entry["parentNode"]["hidden"].isTrue(); }))
            << "the menu did not open";
        val choose = val::object();
        choose.set("kind", val("key"));
        choose.set("key", entry.call<val>("getAttribute", val("data-letter")));
        input(choose);
    }
    void ChooseWithMouse(std::string_view form, std::string_view item) override {
        InFront(form);
        const val entry = controlOf(form, item);
        clickAt(centreOf(entry.call<val>("closest", val(".zv-menu"))["firstChild"]));
        ASSERT_TRUE(waitFor([&entry] { return !entry["parentNode"]["hidden"].isTrue(); }))
            << "the menu did not open";
        clickAt(centreOf(entry));
    }
    // The page has no window manager whose frame a user could drag: the window's element moved
    // in the page is the nearest a user gets.
    void MoveTo(std::string_view form, Point at) override {
        val w = windowOf(form);
        const Bounds frame = boxOf(w);
        w["style"].set("left",
                       val(std::to_string(w["offsetLeft"].as<int>() + at.x - frame.left) + "px"));
        w["style"].set("top",
                       val(std::to_string(w["offsetTop"].as<int>() + at.y - frame.top) + "px"));
        const Bounds now = boxOf(w);
        EXPECT_TRUE(now.left == at.x && now.top == at.y)
            << form << " stands at " << now.left << ", " << now.top;
    }
    // A click event dispatched on the button's element, which the page's listener hears as it
    // hears a user's, past the page's keeping input from an inert window.
    void ReportPress(std::string_view form, std::string_view button) override {
        val init = val::object();
        init.set("bubbles", true);
        controlOf(form, button)
            .call<bool>("dispatchEvent", val::global("MouseEvent").new_(val("click"), init));
        settle();
    }
    // On the window's element, which the page's listeners hear as they hear a user's key; the
    // item's element clicked in the same way.
    void ReportKey(std::string_view form, Key key) override {
        val init = val::object();
        init.set("bubbles", true);
        init.set("key", val(keyName(key)));
        windowOf(form).call<bool>("dispatchEvent",
                                  val::global("KeyboardEvent").new_(val("keydown"), init));
        settle();
    }
    void ReportChoice(std::string_view form, std::string_view item) override {
        val init = val::object();
        init.set("bubbles", true);
        controlOf(form, item)
            .call<bool>("dispatchEvent", val::global("MouseEvent").new_(val("click"), init));
        settle();
    }
    void Grow(std::string_view form, int width, int height) override {
        val client = windowOf(form).call<val>("querySelector", val(".zv-client"));
        const std::string want = std::to_string(client["clientWidth"].as<int>() + width) + "x" +
                                 std::to_string(client["clientHeight"].as<int>() + height);
        client["style"].set("width",
                            val(std::to_string(client["clientWidth"].as<int>() + width) + "px"));
        client["style"].set("height",
                            val(std::to_string(client["clientHeight"].as<int>() + height) + "px"));
        EXPECT_TRUE(waitFor([&] {
            return client.call<val>("getAttribute", val("data-laid-out")).as<std::string>() == want;
        })) << form;
    }
    bool Clicks() const override { return true; }

    // Laid out in the page: neither it nor anything that holds it is hidden.
    bool Shows(std::string_view form, std::string_view control) override {
        return controlOf(form, control).call<bool>("checkVisibility");
    }
    bool Shows(std::string_view form) override {
        const val w =
            document().call<val>("querySelector", val("[data-form=" + quoted(form) + "]"));
        return !w.isNull() && shows(w);
    }
    bool IsEnabled(std::string_view form) override {
        return !windowOf(form).call<bool>("hasAttribute", val("inert"));
    }
    // An edit field's text is its value.
    std::string Text(std::string_view form, std::string_view control) override {
        const val c = controlOf(form, control);
        return c[c["localName"].as<std::string>() == "input" ? "value" : "textContent"]
            .as<std::string>();
    }
    // A cell's name, its aria-label; a panel's the text of its element that screen readers read
    // in place of what it holds.
    std::string Spoken(std::string_view form, std::string_view control) override {
        const val c = controlOf(form, control);
        if (c["localName"].as<std::string>() == "button") {
            const val name = c.call<val>("getAttribute", val("aria-label"));
            if (name.isNull())
                throw std::runtime_error(std::string(control) + " has no name of its own");
            return name.as<std::string>();
        }
        const val spoken = c.call<val>("querySelector", val(":scope > .zv-spoken"));
        if (spoken.isNull())
            throw std::runtime_error(std::string(control) + " is not read as one line");
        return spoken["textContent"].as<std::string>();
    }
    zorvik::TColor TextColour(std::string_view form, std::string_view control) override {
        const std::string colour =
            val::global("getComputedStyle")(controlOf(form, control))["color"].as<std::string>();
        unsigned red = 0, green = 0, blue = 0;
        if (std::sscanf(colour.c_str(), "rgb(%u, %u, %u)", &red, &green, &blue) != 3)
            throw std::runtime_error("not a colour: " + colour);
        return zorvik::TColor(red | green << 8 | blue << 16);
    }
    bool IsEnabled(std::string_view form, std::string_view control) override {
        return !controlOf(form, control)["disabled"].isTrue();
    }
    Bounds BoundsOf(std::string_view form, std::string_view control) override {
        const val c = controlOf(form, control);
        return {c["offsetLeft"].as<int>(), c["offsetTop"].as<int>(), c["offsetWidth"].as<int>(),
                c["offsetHeight"].as<int>()};
    }
    // The text as the page lays it out, measured over its text rather than its element, to the
    // nearest whole CSS pixel as the page rounds an element's size.
    int TextWidth(std::string_view form, std::string_view control) override {
        const val range = document().call<val>("createRange");
        range.call<void>("selectNodeContents", controlOf(form, control));
        return int(std::lround(range.call<val>("getBoundingClientRect")["width"].as<double>()));
    }
    std::string Focus(std::string_view form) override {
        const val w = windowOf(form);
        const val focus = document()["activeElement"];
        if (focus.equals(w))
            return "";
        const std::string tag = focus["localName"].as<std::string>();
        if (w.call<bool>("contains", focus) && (tag == "button" || tag == "input"))
            return focus.call<val>("getAttribute", val("data-name")).as<std::string>();
        return "(the focus is in no control of " + std::string(form) + ")";
    }
    int WindowCount() override {
        return document().call<val>("querySelectorAll", val(".zv-window"))["length"].as<int>();
    }
    Bounds FrameOf(std::string_view form) override { return boxOf(windowOf(form)); }
    // The page's viewport: the screen its windows are placed on.
    Bounds ScreenArea() override {
        const val page = val::global("window");
        return {0, 0, page["innerWidth"].as<int>(), page["innerHeight"].as<int>()};
    }

    bool Eventually(const std::function<bool()>& condition) override { return waitFor(condition); }
    // Read by the page itself, the HTML as it was written, with the browser's leave to read its
    // clipboard, which the harness gives for the reading alone: between readings the page has
    // the clipboard that a user's browser gives a page.
    Pasted Clipboard() override {
        val request = val::object();
        request.set("kind", val("clipboard"));
        input(request);
        const val held = request["answer"];
        if (!held["error"].isUndefined()) {
            ADD_FAILURE() << "the page's clipboard could not be read: "
                          << held["error"].as<std::string>();
            return {};
        }
        return {held["text"].as<std::string>(), held["html"].as<std::string>()};
    }
    bool RefusesCopies() const override { return true; }
    // A press the page's own script makes once the user's last input no longer counts as
    // theirs (the browser's transient activation, some 5 s): the browser gives no clipboard to it,
    // and Chromium says so.
    std::string PressRefused(std::string_view form, std::string_view button) override {
        EXPECT_TRUE(waitFor(
            [] { return !val::global("navigator")["userActivation"]["isActive"].as<bool>(); },
            30000))
            << "the user's last input still counts as theirs";
        ReportPress(form, button);
        return "Failed to execute 'write' on 'Clipboard': Write permission denied.";
    }

    void WithDialog(std::string_view form, std::string_view item, std::string_view dialog,
                    const std::function<void()>& inside) override {
        const std::string name(dialog);
        Choose(form, item);
        ASSERT_TRUE(waitFor([this, name] {
            return Shows(name) &&
                   windowOf(name)["classList"].call<bool>("contains", val("zv-active"));
        })) << "the dialog never opened";
        InFront(name);
        inside();
        EXPECT_TRUE(waitFor([this, name] { return !Shows(name); })) << "the dialog stays";
    }

    // The box shows in the event loop: it is read and answered once the action is done.
    Box AnswerBox(const std::function<void()>& action) override {
        if (action)
            action();
        if (!waitFor([] { return !errorBox().isNull(); })) {
            ADD_FAILURE() << "no box";
            return {};
        }
        const val box = errorBox();
        const val buttons = box.call<val>("querySelectorAll", val("button"));
        EXPECT_EQ(box.call<val>("getAttribute", val("aria-modal")).as<std::string>(), "true");
        EXPECT_FALSE(box.call<val>("querySelector", val(".zv-stop")).isNull()) << "no stop icon";
        EXPECT_EQ(buttons["length"].as<int>(), 1);
        EXPECT_EQ(buttons[0]["textContent"].as<std::string>(), "OK");
        const Box seen{
            box.call<val>("querySelector", val(".zv-title"))["textContent"].as<std::string>(),
            box.call<val>("querySelector", val(".zv-box-text"))["textContent"].as<std::string>()};
        clickAt(centreOf(buttons[0]));
        EXPECT_TRUE(waitFor([] { return errorBox().isNull(); })) << "the box stays";
        EXPECT_EQ(document().call<val>("querySelectorAll", val("[data-box]"))["length"].as<int>(),
                  0)
            << "boxes, not one";
        return seen;
    }

    // The run goes on in the page's events while the user's steps are taken.
    int Execute(const std::function<void(forms::TApplication&)>& startUp,
                const std::function<void()>& meanwhile) override {
        std::optional<int> code;
        App().Execute(startUp, [&code](int ended) { code = ended; });
        meanwhile();
        EXPECT_TRUE(waitFor([&code] { return code.has_value(); })) << "the run did not end";
        return code.value_or(-1);
    }
};

} // namespace

Driver& driver() {
    static WebDriver web;
    return web;
}

} // namespace suite

// The suite's run in the page; the page hands its result to the harness.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    forms::TApplication application;
    suite::application = &application;
    // The tests' windows take the page's events from the start, as a running program's do.
    forms::web::WebPlatform::Current().Start();
    int failed = RUN_ALL_TESTS();
    // A filter that matches no test would otherwise pass, having checked nothing.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::printf("No test matches the filter \"%s\".\n", GTEST_FLAG_GET(filter).c_str());
        failed = 1;
    }
    std::fflush(stdout);
    emscripten::val::global("zorvikFinished")(failed);
    return failed;
}
