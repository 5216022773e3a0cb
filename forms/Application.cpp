#include "Application.h"

#include "Backend.h"

#include <algorithm>
#include <exception>

namespace forms {

namespace {
TApplication* running = nullptr;
} // namespace

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // In UTF-8 a character beyond ASCII ends in a byte above '.', as it sorts above it.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

TApplication::TApplication(const Identity& identity)
    : m_platform(CreatePlatform(identity))
    , m_title(m_platform->ExecutableName()) {
    RegisterPictureFormat("jpg", &DecodeJpeg);
    running = this;
}

TApplication::~TApplication() {
    while (!m_forms.empty())
        m_forms.pop_back();
    running = nullptr;
}

TApplication& Application() {
    if (!running)
        throw Error("The application is not running");
    return *running;
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    TForm& adopted = *form;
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
    std::erase_if(m_forms, [&form](const auto& owned) { return owned.get() == &form; });
}

std::optional<std::string> TApplication::BuiltInFile(BuiltInKind kind,
                                                     std::string_view name) const {
    const auto key = MakeBuiltInKey(kind, name);
    if (!key)
        return std::nullopt;
    return m_platform->BuiltInFile(*key);
}

std::vector<TForm*> TApplication::OtherForms(const TForm& form) const {
    std::vector<TForm*> others;
    for (const auto& owned : m_forms)
        if (owned.get() != &form)
            others.push_back(owned.get());
    return others;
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
        startUp(*this);
        if (!m_mainForm)
            throw Error("No main window was created");
        m_mainForm->Show();
    } catch (...) {
        ShowError(messageOf(std::current_exception()));
        return 1;
    }
    return m_platform->Run();
}

void TApplication::Terminate() {
    m_platform->Quit(0);
}

void TApplication::FormClosed(TForm& form) {
    if (&form == m_mainForm)
        Terminate();
}

void TApplication::Invoke(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ShowError(messageOf(std::current_exception()));
    }
}

// The box is modal like a dialog: whichever window was active is active again once the box has
// gone, where the window system itself would leave none so.
void TApplication::ShowError(std::string_view message) {
    const auto active = std::find_if(m_forms.begin(), m_forms.end(),
                                     [](const auto& form) { return WindowOf(*form).IsActive(); });
    TForm* wasActive = active == m_forms.end() ? nullptr : active->get();
    m_platform->ShowError(m_title, errorBoxText(message));
    if (Owns(wasActive))
        WindowOf(*wasActive).Activate();
}

} // namespace forms
