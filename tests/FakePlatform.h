#pragma once

// A window system with no windows, for testing the forms core alone: built-in files come from
// the tests' own folder, and every window and error box is recorded instead of shown. Texts are
// measured by a fixed measure of their characters.

#include "Backend.h"
#include "WindowRules.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fake {

// How large a text is here, in the font at `percent` of its size: each character (a space too) a
// third of the font's height wide, each line a fifth higher than the font; a font that keeps
// the platform's size is 12 pixels high. Broken at spaces into lines no wider than `wrapWidth`
// where it is given, a word wider than that on a line of its own.
forms::rules::Size TextSize(const forms::layout::Font& font, std::string_view text,
                            std::optional<int> wrapWidth = std::nullopt, int percent = 100);

struct Window;

struct Control : forms::ControlPeer,
                 forms::LabelPeer,
                 forms::ButtonPeer,
                 forms::PanelPeer,
                 forms::EditPeer,
                 forms::CellPeer {
    Window* window = nullptr;
    const forms::layout::Control* layout = nullptr;
    std::string name;
    std::string caption;   // an edit's text
    std::string hint;      // a panel's, what screen readers read of it; a cell's spoken name
    bool visible = true;   // its own; a panel's hiding hides it too
    bool selected = false; // an edit's text, all of it; else the caret is at its end
    bool marked = false;   // a cell's
    std::vector<std::string> announced; // a live label's captions as screen readers heard them
    zorvik::TColor fontColour = 0;
    bool enabled = true;
    bool framed = false;        // wears the default frame
    int changes = 0;            // of caption or colour
    forms::layout::Rect bounds; // where the core placed it last
    int places = 0;
    int measures = 0; // of its text

    void Place(const forms::layout::Rect& at) override {
        bounds = at;
        ++places;
    }
    forms::rules::Size TextSize(int width) override;
    void SetVisible(bool value) override { visible = value; }
    void SetCaption(std::string_view text) override;
    void SetText(std::string_view text) override {
        caption = text;
        selected = false;
    }
    void SelectAll() override { selected = true; }
    void SetMarked(bool value) override { marked = value; }
    void SetSpokenName(std::string_view text) override { hint = text; }
    void SetFontColour(zorvik::TColor colour) override {
        fontColour = colour;
        ++changes;
    }
    void SetEnabled(bool value) override { enabled = value; }
    void Focus() override;
    void ShowDefault(bool value) override { framed = value; }
    void SetHint(std::string_view text) override { hint = text; }
};

struct Window : forms::WindowPeer {
    Window(const forms::layout::Form& form, forms::WindowEvents& events);
    ~Window() override;

    forms::ControlPeer* Control(std::string_view name) override;
    forms::LabelPeer* Label(std::string_view name) override;
    forms::ButtonPeer* Button(std::string_view name) override;
    forms::PanelPeer* Panel(std::string_view name) override;
    forms::EditPeer* Edit(std::string_view name) override;
    forms::CellPeer* Cell(std::string_view name) override;
    void Show() override;
    void Close() override;
    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    bool IsActive() const override { return active; }
    void Activate() override;
    void FocusWindow() override { focus.clear(); }
    forms::layout::Rect Frame() const override { return frame; }
    void ShowModal(forms::WindowPeer* owner) override;

    // What a user does: clicks a button by name, which takes the focus as it is pressed, or
    // presses a key; chooses a menu item, clicks the close box, moves the window, gives its
    // client area a new size. Each runs the tasks it posted once it is done, as an event loop
    // would; the window may be gone then.
    void Press(std::string_view button);
    void Key(const forms::rules::KeyStroke& key);
    // Types the text's characters one by one as keys; those the window leaves to the platform go
    // into the focused edit field, in place of its selected text and up to its maximum length.
    void Type(std::string_view text);
    // Backspace: in the focused edit field, takes away its selected text or its last character.
    void Backspace();
    // Whether the control shows: it and every panel that holds it.
    bool Shows(std::string_view control) const;
    void Choose(std::string_view item);
    void CloseBox();
    void MoveTo(int left, int top);
    void Resize(int width, int height);
    // Its fonts drawn at a percentage of their size, as at a new density.
    void ScaleFonts(int percent);

    const forms::layout::Form& layout;
    forms::WindowEvents& events;
    std::map<std::string, fake::Control, std::less<>> controls;
    std::string icon; // the bytes the window was built with
    bool shown = false;
    bool enabled = true;
    bool active = false;
    bool modal = false;                 // shown modally and not closed since
    forms::WindowPeer* owner = nullptr; // of the last modal showing
    int closes = 0;
    std::string focus; // the focused control's name, or "" for the window itself
    forms::rules::Size client;
    int fontPercent = 100;
    // Where its frame is on the screen: the client area with a frame of these widths around it.
    static constexpr int Border = 4;
    static constexpr int Caption = 26;
    forms::layout::Rect frame;
};

struct Platform : forms::Platform {
    std::optional<std::string> BuiltInFile(const forms::BuiltInKey& key) const override;
    std::unique_ptr<forms::WindowPeer> CreateWindow(const forms::layout::Form& form,
                                                    const forms::Pictures& pictures,
                                                    forms::IconFile icon,
                                                    forms::WindowEvents& events) override;
    void Run(std::function<void(int code)> ended) override;
    void Quit(int code) override;
    void Post(std::function<void()> task) override { posted.push_back(std::move(task)); }
    // Runs the tasks posted so far, and those they post.
    void RunPosted();
    // Recorded, and answered with OK at once, as a user would.
    void ShowError(const std::string& title, const std::string& text, forms::WindowPeer* owner,
                   std::function<void()> closed) override;
    std::optional<zorvik::TColor> SystemColour(std::uint8_t index) const override;
    bool KeepsWindowsInView() const override { return keepsInView; }
    bool HandsOnActivation() const override { return handsOnActivation; }
    // Takes the content, or refuses it with `refusal`; answers at once, as a desktop does, or,
    // where `answersLater`, when the test says (AnswerCopies), as a page does.
    void Copy(const forms::ClipboardContent& content,
              std::function<void(forms::CopyOutcome)> answer) override;
    std::string_view LineEnd() const override { return lineEnd; }
    // Gives the answers held back so far, in the order they were asked for, and runs the tasks
    // they posted, as an event loop would.
    void AnswerCopies();

    struct Box {
        std::string title;
        std::string text;
        forms::WindowPeer* owner = nullptr;
        std::vector<std::string> enabled; // the windows that took input while it showed
    };
    std::vector<Box> boxes;
    std::vector<Window*> windows; // those that exist, oldest first
    // Runs inside Run(), as the user's doing meanwhile.
    std::vector<std::function<void()>> meanwhile;
    std::optional<int> quitCode;
    // The system's colours by index, as RGB values; none unless a test sets them.
    std::map<std::uint8_t, zorvik::TColor> systemColours;
    std::vector<std::function<void()>> posted;
    forms::layout::Rect screen{0, 0, 1024, 768};
    bool keepsInView = false; // as a page does
    // Said to hand the activation on as a window manager does; it never does it itself.
    bool handsOnActivation = true;
    // The clipboard: what was copied last, as the backend was handed it; none until a copy.
    std::optional<forms::ClipboardContent> clipboard;
    std::vector<forms::ClipboardContent> copies; // every one asked for, in order
    std::optional<std::string> refusal;          // the reason the copies are refused with
    bool answersLater = false;
    std::vector<std::function<void()>> unanswered;
    std::string lineEnd = "\n";
};

// The platform the running application was made with.
Platform& platform();
// Whether the next platform cannot be made, as without a display, and what it says then.
std::optional<std::string>& failToOpen();
// The error boxes of start-ups whose platform could not be made; outlives every application.
std::vector<Platform::Box>& startUpBoxes();
// Class names of windows as they were destroyed; outlives every application.
std::vector<std::string>& freed();
// The window of the form class, if it exists.
Window* window(std::string_view className);

} // namespace fake
