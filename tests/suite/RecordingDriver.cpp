// The window suite's hands and eyes on the recording backend: inputs are the recorded windows'
// own calls, made in the order a user's would arrive; the program runs on this thread, and
// its event loop runs the steps queued for it; an error box is answered with OK as it shows.
// What the windows show is what the core gave them: texts, colours, and the places it laid out.

#include "Driver.h"
#include "FakePlatform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace suite {

namespace {

class RecordingDriver final : public Driver {
public:
    // The recorded screen: FAKE_SCREEN's size ("1600x900") where a run is made for one.
    RecordingDriver() {
        int width = 0, height = 0;
        if (const char* size = std::getenv("FAKE_SCREEN");
            size && std::sscanf(size, "%dx%d", &width, &height) == 2)
            fake::platform().screen = {0, 0, width, height};
    }

    forms::TApplication& App() override { return *m_app; }

    void AsUser(const std::function<void()>& steps) override { steps(); }

    // No window manager here: the user's looking at a window is what makes it active.
    void InFront(std::string_view form) override {
        fake::Window& w = window(form);
        ASSERT_TRUE(w.shown) << form;
        w.Activate();
    }
    void Activate(std::string_view form) override { InFront(form); }
    // A click presses the button; beside one there is nothing to click.
    void Click(std::string_view form, std::string_view control) override {
        window(form).Press(control);
    }
    void ClickBackground(std::string_view, Point) override {
        throw std::logic_error("the recording backend has nothing beside its controls to click");
    }
    void Press(Key key, Modifiers modifiers) override {
        if (key == suite::Key::Backspace)
            return active().Backspace();
        active().Key(stroke(key, modifiers));
    }
    void Type(std::string_view text) override { active().Type(text); }
    void CloseBox(std::string_view form) override { window(form).CloseBox(); }
    void Choose(std::string_view form, std::string_view item) override {
        window(form).Choose(item);
    }
    void ChooseWithMouse(std::string_view form, std::string_view item) override {
        window(form).Choose(item);
    }
    void Grow(std::string_view form, int width, int height) override {
        fake::Window& w = window(form);
        w.Resize(w.client.width + width, w.client.height + height);
    }
    void MoveTo(std::string_view form, Point at) override { window(form).MoveTo(at.x, at.y); }
    // Straight into the form's window events, then what the press posted.
    void ReportPress(std::string_view form, std::string_view button) override {
        fake::Window& w = window(form);
        forms::layout::ForEachControl(w.layout.controls, [&](const forms::layout::Control& c) {
            if (c.name == button)
                w.events.Clicked(c);
        });
        fake::platform().RunPosted();
    }
    void ReportKey(std::string_view form, Key key) override { window(form).Key(stroke(key, {})); }
    void ReportChoice(std::string_view form, std::string_view item) override {
        fake::Window& w = window(form);
        for (const auto& menu : w.layout.menus)
            for (const auto& entry : menu.items)
                if (entry.name == item)
                    w.events.MenuChosen(entry);
        fake::platform().RunPosted();
    }
    bool Clicks() const override { return false; }

    bool Shows(std::string_view form) override {
        const fake::Window* w = fake::window(form);
        return w && w->shown;
    }
    bool IsEnabled(std::string_view form) override { return window(form).enabled; }
    std::string Text(std::string_view form, std::string_view control) override {
        return window(form).controls.at(std::string(control)).caption;
    }
    bool Shows(std::string_view form, std::string_view control) override {
        return window(form).Shows(control);
    }
    std::string Spoken(std::string_view form, std::string_view control) override {
        return window(form).controls.at(std::string(control)).hint;
    }
    // A marked cell's text is red, as a backend draws it.
    zorvik::TColor TextColour(std::string_view form, std::string_view control) override {
        const fake::Control& drawn = window(form).controls.at(std::string(control));
        const zorvik::TColor c = drawn.marked ? zorvik::clRed : drawn.fontColour;
        return zorvik::TColor(zorvik::redOf(c) | zorvik::greenOf(c) << 8 | zorvik::blueOf(c) << 16);
    }
    bool IsEnabled(std::string_view form, std::string_view control) override {
        return window(form).controls.at(std::string(control)).enabled;
    }
    Bounds BoundsOf(std::string_view form, std::string_view control) override {
        return window(form).controls.at(std::string(control)).bounds;
    }
    // By the backend's fixed measure, in the control's font.
    int TextWidth(std::string_view form, std::string_view control) override {
        const fake::Window& w = window(form);
        const fake::Control& c = w.controls.at(std::string(control));
        return fake::TextSize(c.layout->font, c.caption, std::nullopt, w.fontPercent).width;
    }
    std::string Focus(std::string_view form) override { return window(form).focus; }
    int WindowCount() override { return int(fake::platform().windows.size()); }
    Bounds FrameOf(std::string_view form) override { return window(form).frame; }
    Bounds ScreenArea() override { return fake::platform().screen; }

    // The answers the platform gave meanwhile are there once what they posted has run.
    bool Eventually(const std::function<bool()>& condition) override {
        fake::platform().RunPosted();
        return condition();
    }
    Pasted Clipboard() override {
        const auto& held = fake::platform().clipboard;
        return held ? Pasted{held->text, held->html} : Pasted{};
    }
    bool RefusesCopies() const override { return true; }
    std::string PressRefused(std::string_view form, std::string_view button) override {
        fake::Platform& platform = fake::platform();
        platform.refusal = "the clipboard is held by another program";
        window(form).Press(button);
        platform.refusal.reset();
        return "the clipboard is held by another program";
    }

    void WithDialog(std::string_view form, std::string_view item, std::string_view dialog,
                    const std::function<void()>& inside) override {
        window(form).Choose(item);
        const fake::Window* shown = fake::window(dialog);
        ASSERT_TRUE(shown && shown->shown && shown->modal) << "the dialog never opened";
        InFront(dialog);
        inside();
        EXPECT_EQ(fake::window(dialog), nullptr) << "the dialog stays";
    }

    Box AnswerBox(const std::function<void()>& action) override {
        auto& boxes = fake::platform().boxes;
        if (action)
            action();
        if (m_answered + 1 != boxes.size()) {
            ADD_FAILURE() << boxes.size() - m_answered << " boxes, not one";
            m_answered = boxes.size();
            return {};
        }
        const auto& box = boxes[m_answered++];
        return {box.title, box.text};
    }

    int Execute(const std::function<void(forms::TApplication&)>& startUp,
                const std::function<void()>& meanwhile) override {
        auto& queued = fake::platform().meanwhile;
        queued.push_back(meanwhile);
        const std::size_t waiting = queued.size();
        const int code = m_app->Execute(startUp);
        // A start-up that failed ended its loop with the box's OK, which the recording backend
        // gives at once: the user reads the box now.
        if (queued.size() == waiting) {
            queued.pop_back();
            meanwhile();
        }
        return code;
    }

private:
    static forms::rules::KeyStroke stroke(Key key, Modifiers modifiers) {
        using forms::rules::Key;
        static constexpr std::pair<suite::Key, Key> keys[] = {
            {suite::Key::Enter, Key::Enter},   {suite::Key::Space, Key::Space},
            {suite::Key::Escape, Key::Escape}, {suite::Key::Tab, Key::Tab},
            {suite::Key::Left, Key::Left},     {suite::Key::Right, Key::Right},
            {suite::Key::Up, Key::Up},         {suite::Key::Down, Key::Down},
            {suite::Key::Digit0, Key::Digit0}, {suite::Key::Digit1, Key::Digit1},
        };
        const auto* found = std::find_if(std::begin(keys), std::end(keys),
                                         [key](const auto& pair) { return pair.first == key; });
        return {found->second, modifiers.shift, modifiers.control, modifiers.alt};
    }
    static fake::Window& window(std::string_view form) {
        fake::Window* w = fake::window(form);
        if (!w)
            throw std::runtime_error("no window of the form class " + std::string(form));
        return *w;
    }
    static fake::Window& active() {
        for (fake::Window* w : fake::platform().windows)
            if (w->active)
                return *w;
        throw std::runtime_error("no window is active");
    }

    std::unique_ptr<forms::TApplication> m_app = std::make_unique<forms::TApplication>();
    std::size_t m_answered = fake::platform().boxes.size();
};

} // namespace

Driver& driver() {
    static RecordingDriver recording;
    return recording;
}

} // namespace suite
