#pragma once

// A window built from its layout, which the program carries built in and finds by the form's
// class name. The form's code names the controls and handlers it needs in Bind(); building
// fails, naming the form and the name, when the layout and the code disagree.

#include "BuiltIn.h"
#include "Clipboard.h"
#include "Controls.h"
#include "Error.h"
#include "KeyRouter.h"
#include "Layout.h"
#include "Pictures.h"
#include "WindowEvents.h"
#include "WindowLayout.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Platform;
class TApplication; // the one owner of forms, with which the program makes its own
class TForm;
class WindowPeer;

// What a form needs of the application that owns it, and all it needs.
class FormOwner {
public:
    // The window system its window is built in.
    virtual Platform& WindowSystem() const = 0;
    // A built-in file's contents, or nothing when there is no such file.
    virtual std::optional<std::string> BuiltInFile(BuiltInKind kind,
                                                   std::string_view name) const = 0;
    // Runs an event handler; an error it raises is shown, and the program goes on.
    virtual void Invoke(const std::function<void()>& handler) = 0;
    // A modal showing of the form begins: every other form's window is disabled until it ends.
    // Returns the window the form belongs to: the one that was active, or null.
    virtual WindowPeer* BeginModal(TForm& form) = 0;
    // It has ended, however: the windows it disabled take input again where no showing still
    // open holds them, and the one that was active is activated again.
    virtual void EndModal(TForm& form) = 0;
    // The form shown modally last that is still showing, or null.
    virtual TForm* TopModal() const = 0;
    // The first form made, or null before there is one or once it is freed.
    virtual const TForm* MainForm() const = 0;
    // The form of that serial number while the application owns it, else null.
    virtual TForm* FormWithSerial(std::uint64_t serial) const = 0;
    // The frames of the forms but this one that show, placed beside the main form.
    virtual std::vector<layout::Rect> FramesBesideMainForm(const TForm& asking) const = 0;
    // A form's window has become the active one.
    virtual void FormActivated(TForm& form) = 0;
    // A form's window has hidden: where the platform has no window manager to hand the
    // activation on, the owner does, should that window have been the active one.
    virtual void FormHidden(TForm& form) = 0;
    // The main form's window has closed: the run ends.
    virtual void EndRun() = 0;
    // Frees the form once the event being handled is done.
    virtual void ReleaseLater(TForm& form) = 0;

protected:
    ~FormOwner() = default;
};

inline constexpr int mrNone = 0;
inline constexpr int mrCancel = 2;

// Hands a form its controls and takes its handlers, by the names the layout uses.
class Binder {
public:
    template <class Control> void Bind(std::string_view name, Control*& field) {
        field = dynamic_cast<Control*>(&find(name));
        if (!field)
            wrongClass(name, layout::ClassName(Control::Kind));
    }
    void Handler(std::string_view name, std::function<void()> handler);

private:
    friend class TForm;
    explicit Binder(TForm& form)
        : m_form(form) {}
    TControl& find(std::string_view name) const;
    [[noreturn]] void wrongClass(std::string_view name, std::string_view className) const;

    TForm& m_form;
};

class TForm : private WindowEvents {
public:
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const std::string& ClassName() const { return m_className; }

    void Show();
    // Shows the form and returns at once; every other form of the application is disabled until
    // it closes. Then `closed` runs, once, with its modal result, as an event handler does.
    void ShowModal(std::function<void(int modalResult)> closed = {});
    // A form that shows comes to the front and is activated, where it is.
    void BringToFront();
    // Closing a form that is already closing does nothing.
    void Close();

    // Puts the content on the clipboard (FormClipboard.cpp). The platform's answer comes to
    // `answered` once, from the event loop after this has returned, run as a handler is; it is
    // dropped if the form has been freed by then.
    void CopyToClipboard(const ClipboardContent& content,
                         std::function<void(const CopyOutcome&)> answered);

protected:
    TForm(FormOwner& owner, std::string className);

    // Called once while the form is built, after its controls exist.
    virtual void Bind(Binder& binder) = 0;

    // What closing a form that is neither the main one nor shown modally does with it: hides
    // it, or frees it once the event that closed it is done.
    enum class CloseAction { Hide, Free };
    virtual CloseAction FormClose() { return CloseAction::Hide; }

private:
    friend class Binder;
    friend class TApplication;
    friend WindowPeer& WindowOf(const TForm& form);
    using Handler = std::function<void()>;

    // Builds the window from the layout; separate from construction so that whoever keeps a
    // reference to the form has it before building starts. Run once, by the application.
    void Build();

    std::string where() const { return "Layout of " + m_className; }
    void addControls(const std::vector<layout::Control>& controls,
                     std::optional<std::size_t> parent, const TControl* parentControl);
    // Lays the window out where its controls have changed since it last was; a form whose
    // building has not come so far has nothing to lay out.
    void layOut() {
        if (m_placement)
            m_placement->LayOut();
    }
    Pictures decodePictures() const;
    // The bytes of the layout's icon's .ico file; none where it names no icon.
    std::string iconFile() const;
    void bindHandler(std::string_view name, Handler handler);
    void checkHandlers() const;
    const Handler* handlerNamed(const std::string& name) const;

    template <class Control> Control* controlNamed(const std::string& name) const;
    // Whether the window takes input now: shown, and not held disabled.
    bool takesInput() const;

    void Clicked(const layout::Control& button) override;
    void TextEdited(const layout::Control& edit, std::string_view text) override;
    void MenuChosen(const layout::MenuItem& item) override;
    void Closed() override;
    void Activated() override;
    void FocusTaken(const layout::Control& stop) override;
    void Resized(rules::Size client) override;
    void FontsChanged() override;
    layout::Rect Placement(rules::Size frame, const layout::Rect& screen) const override;
    rules::KeyAnswer AnswerKey(const rules::KeyStroke& key) const override;
    void FollowKey(const rules::KeyAnswer& answer) override;

    FormOwner& m_owner;
    std::string m_className;
    layout::Form m_layout;
    // Made before the window, which may report its size as it is built, and kept until it goes.
    std::unique_ptr<WindowLayout> m_placement; // its controls added as they are built
    std::unique_ptr<WindowPeer> m_window;
    std::unique_ptr<KeyRouter> m_keys; // of the window, once it is built
    std::map<std::string, std::unique_ptr<TControl>, std::less<>> m_controls;
    std::map<std::string, Handler, std::less<>> m_handlers;
    int m_modalResult = mrNone;
    bool m_shown = false;       // shown and not closed since
    bool m_modal = false;       // shown by ShowModal and not yet closed
    bool m_closing = false;     // closed since it was last shown
    std::uint64_t m_serial = 0; // the application's number for it

    std::function<void(int)> m_modalClosed; // what follows the modal showing's end
    bool m_freedAfterModal = false;         // made for one modal showing
};

} // namespace forms
