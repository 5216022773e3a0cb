#pragma once

// The application object: opens the display, owns every form, runs the event loop until the
// main form closes, and is the one place where errors are shown to the user.

#include "Form.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QApplication;

namespace forms {

// Who the program is to the desktop; empty fields leave Qt's defaults.
struct Identity {
    std::string_view version;
    std::string_view desktopFileName;
};

class TApplication {
public:
    // Without a display this writes one line to standard error and ends the process with 1.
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
    void Terminate();

    // Runs an event handler; an error it raises is shown, and the program goes on.
    void Invoke(const std::function<void()>& handler);
    void ShowError(std::string_view message);

    // The executable's file name without extension; the caption of error boxes.
    const std::string& Title() const { return m_title; }
    std::size_t FormCount() const { return m_forms.size(); }

private:
    friend class TForm;
    // Takes the form and builds it; a form that fails to build is freed again.
    void adopt(std::unique_ptr<TForm> form);
    void formClosed(TForm& form);

    std::unique_ptr<QApplication> m_qt;
    std::string m_title;
    std::vector<std::unique_ptr<TForm>> m_forms;
    TForm* m_mainForm = nullptr;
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
