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

    // Frees a form the application owns; the form is gone afterwards.
    void Release(TForm& form);

    // Runs start-up, then the event loop until the main form closes. An error during start-up
    // is shown and gives exit code 1.
    int Execute(const std::function<void(TApplication&)>& startUp);

    // Runs an event handler; an error it raises is shown, and the program goes on.
    void Invoke(const std::function<void()>& handler) override;
    // The error box, modal as a dialog is: every form's window is disabled while it shows.
    void ShowError(std::string_view message);

    // The executable's file name without extension; the caption of error boxes.
    const std::string& Title() const { return m_title; }
    std::size_t FormCount() const { return m_forms.size(); }

private:
    // What the application's forms need of it.
    Platform& WindowSystem() const override;
    std::optional<std::string> BuiltInFile(BuiltInKind kind, std::string_view name) const override;
    void ShowModally(TForm& form, const std::function<void(WindowPeer* owner)>& show) override;
    TForm* TopModal() const override { return m_modals.empty() ? nullptr : m_modals.back(); }
    const TForm* MainForm() const override { return m_mainForm; }
    TForm* FormWithSerial(std::uint64_t serial) const override;
    std::vector<layout::Rect> FramesBesideMainForm(const TForm& asking) const override;
    void FormActivated(TForm& form) override;
    void FormHidden(TForm& form) override;
    void EndRun() override;
    void ReleaseLater(TForm& form) override;

    // Disables every form's window but the modal one while a modal form or an error box shows,
    // and gives them back, with the one that was active activated again, however the showing
    // ends.
    class ModalScope {
    public:
        // The modal form, or null for an error box.
        ModalScope(TApplication& application, TForm* modal);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

        // The window the modal one belongs to: the one that was active.
        WindowPeer* Owner() const;

    private:
        TApplication& m_application;
        TForm* m_modal;
        TForm* m_active = nullptr;
        std::vector<TForm*> m_disabled;
    };

    bool Owns(const TForm* form) const;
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
    std::vector<TForm*> m_modals; // the modal showings, the innermost last
    std::uint64_t m_serials = 0;  // the last form's serial number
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

} // namespace forms
