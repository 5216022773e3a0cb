#include "Application.h"

#include "Backend.h"
#include "WindowRules.h"

#include <algorithm>
#include <exception>

namespace forms {

namespace {
TApplication* running = nullptr;
} // namespace

// What the windows show is laid out before the modal loop takes their events.
TApplication::ModalScope::ModalScope(TApplication& application, TForm* modal)
    : m_application(application)
    , m_modal(modal) {
    m_application.layOutDue();
    if (m_modal)
        m_application.m_modals.push_back(m_modal);
    for (const auto& owned : m_application.m_forms) {
        TForm* form = owned.get();
        if (form == m_modal)
            continue;
        WindowPeer& window = *form->m_window;
        if (window.IsActive())
            m_active = form;
        if (window.IsEnabled()) {
            window.SetEnabled(false);
            m_disabled.push_back(form);
        }
    }
}

TApplication::ModalScope::~ModalScope() {
    if (m_modal)
        m_application.m_modals.pop_back();
    // A form released meanwhile is gone; only those still owned are touched.
    for (TForm* form : m_disabled)
        if (m_application.Owns(form))
            form->m_window->SetEnabled(true);
    if (m_application.Owns(m_active))
        m_active->m_window->Activate();
}

WindowPeer* TApplication::ModalScope::Owner() const {
    return m_active ? m_active->m_window.get() : nullptr;
}

TApplication::TApplication(const Identity& identity)
    : m_title(ExecutableName()) {
    try {
        m_platform = CreatePlatform(identity);
    } catch (...) {
        m_openFailure = std::current_exception();
    }
    running = this;
}

TApplication::~TApplication() {
    while (!m_forms.empty())
        m_forms.pop_back();
    running = nullptr;
}

Platform& TApplication::WindowSystem() const {
    if (!m_platform)
        std::rethrow_exception(m_openFailure);
    return *m_platform;
}

TApplication& Application() {
    if (!running)
        throw Error("The application is not running");
    return *running;
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    TForm& adopted = *form;
    adopted.m_serial = ++m_serials;
    m_forms.push_back(std::move(form));
    if (!m_mainForm)
        m_mainForm = &adopted;
    try {
        adopted.Build();
    } catch (...) {
        Release(adopted);
        throw;
    }
}

void TApplication::Release(TForm& form) {
    if (m_mainForm == &form)
        m_mainForm = nullptr;
    std::erase(m_activations, &form);
    std::erase_if(m_forms, [&form](const auto& owned) { return owned.get() == &form; });
}

std::optional<std::string> TApplication::BuiltInFile(BuiltInKind kind,
                                                     std::string_view name) const {
    const auto key = MakeBuiltInKey(kind, name);
    if (!key)
        return std::nullopt;
    return WindowSystem().BuiltInFile(*key);
}

bool TApplication::Owns(const TForm* form) const {
    return std::any_of(m_forms.begin(), m_forms.end(),
                       [form](const auto& owned) { return owned.get() == form; });
}

std::string TApplication::messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

int TApplication::Execute(const std::function<void(TApplication&)>& startUp) {
    try {
        WindowSystem();
        startUp(*this);
        if (!m_mainForm)
            throw Error("No main window was created");
        m_mainForm->Show();
    } catch (...) {
        ShowError(messageOf(std::current_exception()));
        return 1;
    }
    return WindowSystem().Run();
}

void TApplication::EndRun() {
    WindowSystem().Quit(0);
}

void TApplication::ShowModally(TForm& form, const std::function<void(WindowPeer* owner)>& show) {
    const ModalScope scope(*this, &form);
    show(scope.Owner());
}

void TApplication::FormActivated(TForm& form) {
    std::erase(m_activations, &form);
    m_activations.push_back(&form);
}

void TApplication::FormHidden(TForm& form) {
    if (WindowSystem().HandsOnActivation() || m_activations.empty() ||
        m_activations.back() != &form)
        return;
    std::vector<rules::Activatable> windows;
    for (const TForm* f : m_activations)
        windows.push_back({f != &form && f->m_shown, f->m_window->IsEnabled()});
    if (const auto next = rules::NextActive(windows))
        m_activations[*next]->m_window->Activate();
}

std::vector<layout::Rect> TApplication::FramesBesideMainForm(const TForm& asking) const {
    std::vector<layout::Rect> frames;
    for (const auto& form : m_forms)
        if (form.get() != &asking && form->m_shown &&
            form->m_layout.position == layout::Position::BesideMainForm)
            frames.push_back(form->m_window->Frame());
    return frames;
}

TForm* TApplication::FormWithSerial(std::uint64_t serial) const {
    const auto found = std::find_if(m_forms.begin(), m_forms.end(), [serial](const auto& owned) {
        return owned->m_serial == serial;
    });
    return found == m_forms.end() ? nullptr : found->get();
}

// By the form's serial number, so that a form freed meanwhile, and another made where it was,
// are left alone.
void TApplication::ReleaseLater(TForm& form) {
    WindowSystem().Post([this, serial = form.m_serial] {
        if (TForm* found = FormWithSerial(serial))
            Release(*found);
    });
}

// What the handler changed, in any form, is laid out once it is done.
void TApplication::Invoke(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ShowError(messageOf(std::current_exception()));
    }
    layOutDue();
}

void TApplication::layOutDue() {
    for (const auto& form : m_forms)
        form->layOut();
}

// Whichever window was active is active again once the box has gone, where the window system
// itself would leave none so.
void TApplication::ShowError(std::string_view message) {
    const std::string text = ErrorBoxText(message);
    if (!m_platform) {
        ShowStartUpError(m_title, text);
        return;
    }
    const ModalScope scope(*this, nullptr);
    m_platform->ShowError(m_title, text, scope.Owner());
}

} // namespace forms
