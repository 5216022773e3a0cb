/*
 * Stands in for the forms platform in tests: CreatePlatform makes a Platform and points current at
 * it, and the windows and lookup helpers here reach the platform only through that pointer.
 * Windows add themselves to the platform's list when made, and when destroyed they remove
 * themselves and log their class name. Each simulated user action passes its event to the window's
 * handlers and then drains the posted tasks, so whatever the handlers posted has run before the
 * test looks. Copies are answered at once or held until AnswerCopies.
 */
#include "FakePlatform.h"

#include "Error.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace fake {

namespace {
Platform* current = nullptr;
} // namespace

Platform& platform() {
    // Dereferences current, so it is valid only after CreatePlatform has run.
    return *current;
}

// A reason set here makes the next CreatePlatform throw it; that call also clears it.
std::optional<std::string>& failToOpen() {
    static std::optional<std::string> reason;
    return reason;
}

std::vector<Platform::Box>& startUpBoxes() {
    static std::vector<Platform::Box> boxes;
    return boxes;
}

std::vector<std::string>& freed() {
    static std::vector<std::string> log;
    return log;
}

// The first registered window with that class name, or null when none is open.
Window* window(std::string_view className) {
    for (Window* w : current->windows)
        if (w->layout.className == className)
            return w;
    return nullptr;
}

forms::rules::Size TextSize(const forms::layout::Font& font, std::string_view text,
                            std::optional<int> wrapWidth, int percent) {
    const int height = (font.height > 0 ? font.height : 12) * percent / 100;
    const int character = height / 3;
    const int line = height + height / 5;
    // The characters of each word, UTF-8's continuation bytes not counted.
    std::vector<int> words{0};
    for (const char c : text) {
        if (c == ' ')
            words.push_back(0);
        else if ((c & 0xC0) != 0x80)
            ++words.back();
    }
    // Without a wrap width the room is -1, and the check below never breaks a line.
    const int room = wrapWidth ? *wrapWidth / std::max(character, 1) : -1;
    std::vector<int> lines{words.front()};
    for (std::size_t w = 1; w < words.size(); ++w) {
        // A line breaks only when it already holds characters, so a word wider than the room gets
        // a line to itself. With room 2, "ab cd" gives lines {2, 2} and a size of 8 by 28.
        if (room >= 0 && lines.back() > 0 && lines.back() + 1 + words[w] > room)
            lines.push_back(words[w]);
        else
            lines.back() += 1 + words[w];
    }
    // Empty text still measures one line: words {0} gives a width of 0 and one line's height.
    return {*std::max_element(lines.begin(), lines.end()) * character, int(lines.size()) * line};
}

// Counts each measurement and wraps at width only when the layout asks for word wrap.
forms::rules::Size Control::TextSize(int width) {
    ++measures;
    return fake::TextSize(layout->font, caption,
                          layout->wordWrap ? std::optional<int>(width) : std::nullopt,
                          window->fontPercent);
}

Window::Window(const forms::layout::Form& form, forms::WindowEvents& events)
    : layout(form)
    , events(events)
    , client{form.clientWidth, form.clientHeight} {
    forms::layout::ForEachControl(form.controls, [this](const forms::layout::Control& c) {
        // Makes one entry per visited control, which the lookups by name below rely on.
        fake::Control& control = controls[c.name];
        control.window = this;
        control.layout = &c;
        control.name = c.name;
        control.caption = c.caption;
        control.fontColour = c.font.colour;
    });
    current->windows.push_back(this);
    // As a window system reports a new window's size, before its controls are there.
    events.Resized(client);
}

Window::~Window() {
    std::erase(current->windows, this);
    // Tests read this log to see which windows were destroyed, and in what order.
    freed().push_back(layout.className);
}

namespace {
// The recorded control of a name and kind, or null.
fake::Control* named(Window& window, std::string_view name, forms::layout::ControlClass kind) {
    // Null unless a control of that name also has that kind; if several match, the last one walked
    // wins.
    fake::Control* found = nullptr;
    forms::layout::ForEachControl(window.layout.controls, [&](const forms::layout::Control& c) {
        if (c.name == name && c.kind == kind)
            found = &window.controls.find(name)->second;
    });
    return found;
}
} // namespace

forms::ControlPeer* Window::Control(std::string_view name) {
    const auto found = controls.find(name);
    return found == controls.end() ? nullptr : &found->second;
}

forms::LabelPeer* Window::Label(std::string_view name) {
    return named(*this, name, forms::layout::ControlClass::Label);
}

forms::ButtonPeer* Window::Button(std::string_view name) {
    return named(*this, name, forms::layout::ControlClass::Button);
}

forms::PanelPeer* Window::Panel(std::string_view name) {
    return named(*this, name, forms::layout::ControlClass::Panel);
}

forms::EditPeer* Window::Edit(std::string_view name) {
    return named(*this, name, forms::layout::ControlClass::Edit);
}

forms::CellPeer* Window::Cell(std::string_view name) {
    return named(*this, name, forms::layout::ControlClass::BitCell);
}

void Control::SetCaption(std::string_view text) {
    caption = text;
    ++changes;
    // Only live controls log each caption in announced; every control counts its changes.
    if (layout->live)
        announced.push_back(caption);
}

bool Window::Shows(std::string_view control) const {
    bool shows = false;
    // The chain of panels down to the control, each shown.
    const auto within = [&](const auto& self, const std::vector<forms::layout::Control>& list,
                            bool parentShows) -> void {
        for (const forms::layout::Control& c : list) {
            // A control shows only if it and every panel above it are visible; an unknown name
            // leaves shows false.
            const bool own = parentShows && controls.at(c.name).visible;
            if (c.name == control)
                shows = own;
            self(self, c.controls, own);
        }
    };
    within(within, layout.controls, true);
    return shows;
}

void Control::Focus() {
    window->focus = name;
}

void Window::Show() {
    // The frame adds Border to both sides, and Caption plus Border to the height; events.Placement
    // chooses where the frame goes.
    const forms::rules::Size size{client.width + 2 * Border, client.height + Caption + Border};
    frame = events.Placement(size, current->screen);
    shown = true;
}

void Window::MoveTo(int left, int top) {
    frame.left = left;
    frame.top = top;
}

void Window::Resize(int width, int height) {
    client = {width, height};
    events.Resized(client);
    current->RunPosted();
}

void Window::ScaleFonts(int percent) {
    fontPercent = percent;
    events.FontsChanged();
    current->RunPosted();
}

void Window::CloseBox() {
    Close();
    current->RunPosted();
}

// Unlike CloseBox, it leaves posted tasks queued.
void Window::Close() {
    ++closes;
    shown = false;
    modal = false;
    active = false;
    events.Closed();
}

void Window::Activate() {
    for (Window* w : current->windows)
        w->active = w == this;
    events.Activated();
}

void Window::ShowModal(forms::WindowPeer* by) {
    owner = by;
    // Shown before it becomes modal, and activated last, so the Activated handler sees a shown,
    // modal window.
    Show();
    modal = true;
    Activate();
}

void Window::Press(std::string_view button) {
    forms::layout::ForEachControl(layout.controls, [&](const forms::layout::Control& c) {
        // A press is ignored when the button, its window or any panel above it is disabled or
        // hidden; posted tasks still run.
        if (c.name != button || !controls.at(c.name).enabled || !enabled || !Shows(c.name))
            return;
        // Labels, panels and images take no focus. An edit takes focus but gets no click.
        if (c.kind != forms::layout::ControlClass::Label &&
            c.kind != forms::layout::ControlClass::Panel &&
            c.kind != forms::layout::ControlClass::Image) {
            focus = c.name;
            events.FocusTaken(c);
        }
        if (c.kind != forms::layout::ControlClass::Edit)
            events.Clicked(c);
    });
    current->RunPosted();
}

void Window::Type(std::string_view text) {
    using forms::rules::Key;
    for (const char c : text) {
        // Only '0', '1' and space have keys of their own; any other character is sent as Other.
        const Key key = c == '0'   ? Key::Digit0
                        : c == '1' ? Key::Digit1
                        : c == ' ' ? Key::Space
                                   : Key::Other;
        const std::string focused = focus;
        // The field is looked up before the key handler runs, so the character goes to the field
        // that had focus when the key was struck.
        const auto field = controls.find(focused);
        // A key the handler consumes, or focus outside an edit, keeps the character out of any
        // field.
        if (events.Key({key}) || field == controls.end() ||
            field->second.layout->kind != forms::layout::ControlClass::Edit) {
            current->RunPosted();
            continue;
        }
        fake::Control& edit = field->second;
        if (edit.selected)
            edit.caption.clear();
        edit.selected = false;
        // A maxLength of 0 sets no limit. The length is counted in bytes, and a character past the
        // limit is dropped without TextEdited.
        if (edit.layout->maxLength == 0 || int(edit.caption.size()) < edit.layout->maxLength) {
            edit.caption.push_back(c);
            events.TextEdited(*edit.layout, edit.caption);
        }
        current->RunPosted();
    }
}

void Window::Backspace() {
    const auto field = controls.find(focus);
    if (events.Key({forms::rules::Key::Other}) || field == controls.end() ||
        field->second.layout->kind != forms::layout::ControlClass::Edit)
        return current->RunPosted();
    fake::Control& edit = field->second;
    if (edit.selected)
        edit.caption.clear();
    else if (!edit.caption.empty())
        edit.caption.pop_back();
    edit.selected = false;
    events.TextEdited(*edit.layout, edit.caption);
    current->RunPosted();
}

// As a backend does: the core answers the key; Space that it leaves to the platform presses the
// focused button as it is let go.
void Window::Key(const forms::rules::KeyStroke& key) {
    // Copied because the key handler may move the focus; Space presses the control focused before
    // it ran.
    const std::string focused = focus;
    if (!events.Key(key) && key.key == forms::rules::Key::Space && !focused.empty())
        Press(focused);
    else
        current->RunPosted();
}

void Window::Choose(std::string_view item) {
    // Every entry of that name, in any menu, is chosen; a disabled window chooses none.
    for (const auto& menu : layout.menus)
        for (const auto& entry : menu.items)
            if (entry.name == item && enabled)
                events.MenuChosen(entry);
    current->RunPosted();
}

// The tests' own files first, then the program's.
std::optional<std::string> Platform::BuiltInFile(const forms::BuiltInKey& key) const {
    // The first folder holding a readable file wins, and the file is read whole as bytes.
    for (const char* folder : {TESTS_FOLDER, RESOURCES_FOLDER, BUILT_RESOURCES_FOLDER}) {
        std::ifstream in(std::string(folder) + "/" + key.path, std::ios::binary);
        if (in)
            return std::string(std::istreambuf_iterator<char>(in), {});
    }
    return std::nullopt;
}

std::unique_ptr<forms::WindowPeer> Platform::CreateWindow(const forms::layout::Form& form,
                                                          const forms::Pictures&,
                                                          forms::IconFile icon,
                                                          forms::WindowEvents& events) {
    auto window = std::make_unique<Window>(form, events);
    window->icon.assign(icon.begin(), icon.end());
    return window;
}

void Platform::Run(std::function<void(int code)> ended) {
    // Runs the queued steps in order until one calls Quit or none are left.
    while (!quitCode && !meanwhile.empty()) {
        auto step = std::move(meanwhile.front());
        meanwhile.erase(meanwhile.begin());
        step();
    }
    // With no Quit the code is -1. Exchange resets quitCode, so the next Run starts afresh.
    ended(std::exchange(quitCode, std::nullopt).value_or(-1));
}

void Platform::Quit(int code) {
    quitCode = code;
}

void Platform::RunPosted() {
    // The queue is checked again after each task, so tasks that tasks post also run in this call.
    while (!posted.empty()) {
        auto task = std::move(posted.front());
        posted.erase(posted.begin());
        task();
    }
}

// A refused copy leaves the clipboard as it was.
void Platform::Copy(const forms::ClipboardContent& content,
                    std::function<void(forms::CopyOutcome)> answer) {
    // Every attempt is recorded, refused ones too.
    copies.push_back(content);
    // The refusal is taken now, so changing refusal later does not affect copies still waiting for
    // an answer.
    auto answering = [this, content, refused = refusal, answer = std::move(answer)] {
        if (!refused)
            clipboard = content;
        answer({refused});
    };
    if (answersLater)
        unanswered.push_back(std::move(answering));
    else
        answering();
}

void Platform::AnswerCopies() {
    // Moved out first, so a copy made by an answer waits for the next call.
    auto answers = std::move(unanswered);
    unanswered.clear();
    for (auto& answer : answers)
        answer();
    RunPosted();
}

// The box takes the activation, as a real one does, and gives it to no one when it goes.
void Platform::ShowError(const std::string& title, const std::string& text,
                         forms::WindowPeer* owner, std::function<void()> closed) {
    Box box{title, text, owner, {}};
    for (Window* w : windows) {
        w->active = false;
        // Records which windows were enabled while the box was up.
        if (w->enabled)
            box.enabled.push_back(w->layout.className);
    }
    boxes.push_back(std::move(box));
    // The box closes at once as far as its caller can tell.
    closed();
}

std::optional<zorvik::TColor> Platform::SystemColour(std::uint8_t index) const {
    const auto found = systemColours.find(index);
    // Null for any index the test did not set.
    if (found == systemColours.end())
        return std::nullopt;
    return found->second;
}

} // namespace fake

std::string forms::ExecutableName() {
    return "zorvik-test";
}

std::unique_ptr<forms::Platform> forms::CreatePlatform(const forms::Identity&) {
    // Exchange clears the reason, so only one creation fails.
    if (const auto reason = std::exchange(fake::failToOpen(), std::nullopt))
        throw forms::Error(*reason);
    auto platform = std::make_unique<fake::Platform>();
    // Each new platform replaces the last as current.
    fake::current = platform.get();
    return platform;
}

void forms::ShowStartUpError(const std::string& title, const std::string& text) {
    // Boxes shown before any platform exists have no owner and are only logged.
    fake::startUpBoxes().push_back({title, text, nullptr, {}});
}
