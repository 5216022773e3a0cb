#pragma once

// The application object: owns every form and the window system beneath them, runs the event
// loop until the main form closes, and is the one place where errors are shown to the user.

#include "BuiltIn.h"
#include "Form.h"
#include "Identity.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

class Platform;
class WindowPeer;

class TApplication final : public FormOwner {
public:
    // Opens the window system. Where it cannot, the application has no forms, and Execute says
    // why and gives exit code 1.
    explicit TApplication(const Identity& identity = {});
    // Frees the forms that are left, the last created first.
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates and builds a form owned by the application. The reference is set before the
    // form is built; the first form created becomes the main form.
    template <class Form, class... Args> void CreateForm(Form*& reference, Args&&... args) {
        auto form = std::make_unique<Form>(*this, std::forward<Args>(args)...);
        reference = form.get();
        try {
            adopt(std::move(form));
        } catch (...) {
            reference = nullptr;
            throw;
        }
    }

    // Creates a form for one modal showing and shows it; once it has closed, and `closed` has
    // run with its modal result, the form is freed. One that cannot be built or shown is freed
    // at once, and the error goes on up.
    template <class Form, class... Args>
    void ShowModalForm(std::function<void(int modalResult)> closed, Args&&... args) {
        Form* form = nullptr;
        CreateForm(form, std::forward<Args>(args)...);
        showOnce(*form, std::move(closed));
    }

    // Frees a form the application owns; the form is gone afterwards. A modal showing of it
    // ends, without what would follow its closing.
    void Release(TForm& form);

    // Runs start-up, then the event loop until the main form closes, then `ended` with the exit
    // code; an error during start-up is shown, and its box's OK gives exit code 1. Returns once
    // the loop has ended, or at once where the platform's loop is the system's own (a page's).
    void Execute(const std::function<void(TApplication&)>& startUp,
                 std::function<void(int code)> ended);
    // The same, returning the exit code, for a platform whose loop returns.
    int Execute(const std::function<void(TApplication&)>& startUp);

    // Runs an event handler; an error it raises is shown, and the program goes on.
    void Invoke(const std::function<void()>& handler) override;
    // The error box, modal as a dialog is: every form's window is disabled while it shows. It
    // returns at once; `closed` runs once the user has closed the box.
    void ShowError(std::string_view message, std::function<void()> closed = nullptr);

    // The executable's file name without extension; the caption of error boxes.
    const std::string& Title() const { return m_title; }
    std::size_t FormCount() const { return m_forms.size(); }

private:
    // What the application's forms need of it.
    Platform& WindowSystem() const override;
    std::optional<std::string> BuiltInFile(BuiltInKind kind, std::string_view name) const override;
    WindowPeer* BeginModal(TForm& form) override;
    void EndModal(TForm& form) override;
    TForm* TopModal() const override;
    const TForm* MainForm() const override { return m_mainForm; }
    TForm* FormWithSerial(std::uint64_t serial) const override;
    std::vector<layout::Rect> FramesBesideMainForm(const TForm& asking) const override;
    void FormActivated(TForm& form) override;
    void FormHidden(TForm& form) override;
    void EndRun() override;
    void ReleaseLater(TForm& form) override;

    // A modal showing, of a form or of an error box: the forms whose windows it holds
    // disabled, and the form that was active as it began, which it belongs to, by their serial
    // numbers, so that a form freed meanwhile, and another made where it was, are left alone.
    struct Showing {
        std::uint64_t number;
        TForm* modal; // null for an error box; a modal form freed ends its showing
        std::uint64_t active = 0;
        std::vector<std::uint64_t> held;
    };
    // Begins one, laying out first what the windows show, and gives its number.
    std::uint64_t hold(TForm* modal);
    // Ends it, in whatever order the showings end: a window takes input again once no showing
    // holds it, and the one that was active is activated again where no showing is left in
    // front of it.
    void letGo(std::uint64_t number);
    WindowPeer* ownerOf(std::uint64_t number) const;
    void showOnce(TForm& form, std::function<void(int)> closed);

    // Lays out every form's window whose controls have changed since it last was.
    void layOutDue();

    // Takes the form and builds it; a form that fails to build is freed again.
    void adopt(std::unique_ptr<TForm> form);
    // The message of whatever was thrown; one of unknown kind gets a message of its own.
    static std::string messageOf(std::exception_ptr error);

    std::unique_ptr<Platform> m_platform;
    std::exception_ptr m_openFailure; // why there is no platform
    std::string m_title;
    std::vector<std::unique_ptr<TForm>> m_forms;
    TForm* m_mainForm = nullptr;
    std::vector<Showing> m_showings; // the modal showings, the latest last
    std::uint64_t m_showingNumbers = 0;
    std::uint64_t m_serials = 0; // the last form's serial number
    // The forms whose windows have been active, in the order they last were, the latest last.
    std::vector<TForm*> m_activations;
};

// A form created for one showing and released when the handle goes, also on an error.
template <class Form> class OwnedForm {
public:
    template <class... Args>
    explicit OwnedForm(TApplication& application, Args&&... args)
        : m_application(application)
        , m_form(nullptr) {
        m_application.CreateForm(m_form, std::forward<Args>(args)...);
    }
    ~OwnedForm() { m_application.Release(*m_form); }
    OwnedForm(const OwnedForm&) = delete;
    OwnedForm& operator=(const OwnedForm&) = delete;

    Form& operator*() const { return *m_form; }
    Form* operator->() const { return m_form; }

private:
    TApplication& m_application;
    Form* m_form;
};

// The running application; there is at most one.
TApplication& Application();

// The program's run: its application made with the identity, start-up, the event loop until the
// main form closes, and the application freed; returns the exit code. Where the platform's loop
// is the system's own, as a page's is, it returns 0 at once, and the application lives on in
// the events the page hands the program until the run ends; the platform tells the page the
// code then.
int RunProgram(const Identity& identity, const std::function<void(TApplication&)>& startUp);

} // namespace forms
