/*
 * Implements the application object, which owns every form by unique_ptr and gives each a serial
 * number as it is adopted. Modal showings, of forms and of error boxes alike, go through the same
 * hold and letGo pair: hold disables the other forms' windows and records them, with the form that
 * was active, by serial, and letGo enables them again. Handlers run through Invoke, which shows
 * what they throw and then lays out every form. A file-scope pointer to the one live instance
 * backs Application().
 */
#include "Application.h"

#include "Backend.h"
#include "WindowRules.h"

#include <algorithm>
#include <exception>

namespace forms {

namespace {
// Set by the constructor, also where no platform opened, and cleared by the destructor;
// Application() throws while it is null.
TApplication* running = nullptr;
} // namespace

// What the windows show is laid out before the showing takes their input away.
std::uint64_t TApplication::hold(TForm* modal) {
    layOutDue();
    // Both counters are pre-incremented, so showing numbers and form serials start at 1 and an
    // active serial of 0 means no form was active.
    Showing showing{++m_showingNumbers, modal, 0, {}};
    for (const auto& owned : m_forms) {
        const TForm* form = owned.get();
        // Every other form goes into held, even one already disabled by an earlier showing, so
        // that letGo can tell when no showing holds it any more.
        if (form == modal)
            continue;
        WindowPeer& window = *form->m_window;
        if (window.IsActive())
            showing.active = form->m_serial;
        showing.held.push_back(form->m_serial);
        if (window.IsEnabled())
            window.SetEnabled(false);
    }
    m_showings.push_back(std::move(showing));
    return m_showingNumbers;
}

void TApplication::letGo(std::uint64_t number) {
    const auto found = std::find_if(m_showings.begin(), m_showings.end(),
                                    [number](const Showing& s) { return s.number == number; });
    if (found == m_showings.end())
        return;
    // Only the latest showing may reactivate its owner; one ended out of order leaves activation
    // to the showing still in front of it.
    const bool inFront = found + 1 == m_showings.end();
    // Moved out and erased first, so the held check below sees only the showings that remain.
    const Showing ended = std::move(*found);
    m_showings.erase(found);
    const auto held = [this](std::uint64_t serial) {
        return std::any_of(m_showings.begin(), m_showings.end(), [serial](const Showing& s) {
            return std::find(s.held.begin(), s.held.end(), serial) != s.held.end();
        });
    };
    // A form released meanwhile is gone; only those still owned are touched.
    for (const std::uint64_t serial : ended.held)
        if (TForm* form = FormWithSerial(serial); form && !held(serial))
            form->m_window->SetEnabled(true);
    if (TForm* active = FormWithSerial(ended.active); inFront && active)
        active->m_window->Activate();
}

// The window of the form that was active as the showing began; null when none was, when that form
// is gone or when no showing has that number.
WindowPeer* TApplication::ownerOf(std::uint64_t number) const {
    for (const Showing& s : m_showings)
        if (s.number == number)
            if (const TForm* active = FormWithSerial(s.active))
                return active->m_window.get();
    return nullptr;
}

WindowPeer* TApplication::BeginModal(TForm& form) {
    return ownerOf(hold(&form));
}

// Ends the first showing of this form; a form without one changes nothing.
void TApplication::EndModal(TForm& form) {
    for (const Showing& s : m_showings)
        if (s.modal == &form) {
            letGo(s.number);
            return;
        }
}

// Newest first; error-box showings, with a null modal, are passed over.
TForm* TApplication::TopModal() const {
    for (auto s = m_showings.rbegin(); s != m_showings.rend(); ++s)
        if (s->modal)
            return s->modal;
    return nullptr;
}

void TApplication::showOnce(TForm& form, std::function<void(int)> closed) {
    // Set before showing, so it is already in place even where ShowModal throws and the form is
    // released here.
    form.m_freedAfterModal = true;
    try {
        form.ShowModal(std::move(closed));
    } catch (...) {
        Release(form);
        throw;
    }
}

// A failure to open the platform is kept rather than thrown; WindowSystem rethrows it on each
// later call.
TApplication::TApplication(const Identity& identity)
    : m_title(ExecutableName()) {
    try {
        m_platform = CreatePlatform(identity);
    } catch (...) {
        m_openFailure = std::current_exception();
    }
    running = this;
}

// Pops one at a time, so forms are freed newest first.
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
    // The serial is set and the form owned before Build, so a failing Build can be undone by
    // Release; the first adopted form becomes main even if its Build fails, and Release then
    // clears it.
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

// Ends the modal showing while the form still exists, drops every raw pointer to it, and only then
// erases the owner, which destroys it.
void TApplication::Release(TForm& form) {
    if (form.m_modal)
        EndModal(form);
    if (m_mainForm == &form)
        m_mainForm = nullptr;
    std::erase(m_activations, &form);
    std::erase_if(m_forms, [&form](const auto& owned) { return owned.get() == &form; });
}

std::optional<std::string> TApplication::BuiltInFile(BuiltInKind kind,
                                                     std::string_view name) const {
    // A name with no key gives nothing without touching the window system.
    const auto key = MakeBuiltInKey(kind, name);
    if (!key)
        return std::nullopt;
    return WindowSystem().BuiltInFile(*key);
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

void TApplication::Execute(const std::function<void(TApplication&)>& startUp,
                           std::function<void(int code)> ended) {
    try {
        // Called first so that a missing platform throws into the handler below before startUp
        // runs.
        WindowSystem();
        startUp(*this);
        if (!m_mainForm)
            throw Error("No main window was created");
        m_mainForm->Show();
    } catch (...) {
        // Without a platform there is no loop: the start-up box shows, ended gets 1 and Run is
        // never reached.
        if (!m_platform) {
            ShowError(messageOf(std::current_exception()));
            ended(1);
            return;
        }
        // The box shows in the event loop, which its OK ends.
        ShowError(messageOf(std::current_exception()), [this] { m_platform->Quit(1); });
    }
    // Reached after a successful start-up and after an error box was queued, whose OK quits with
    // 1.
    m_platform->Run(std::move(ended));
}

int TApplication::Execute(const std::function<void(TApplication&)>& startUp) {
    // Stays -1 where the platform's Run returns before calling ended.
    int code = -1;
    Execute(startUp, [&code](int ended) { code = ended; });
    return code;
}

// The application is kept by the end of its run too, which frees it where the run outlives this
// call.
int RunProgram(const Identity& identity, const std::function<void(TApplication&)>& startUp) {
    // The lambda's copy keeps the application alive after this function's own pointer goes;
    // resetting it frees the application once the run has ended and this call has returned.
    auto application = std::make_shared<TApplication>(identity);
    auto code = std::make_shared<int>(0);
    TApplication& running = *application;
    running.Execute(startUp, [kept = application, code](int ended) mutable {
        *code = ended;
        kept.reset();
    });
    return *code;
}

void TApplication::EndRun() {
    WindowSystem().Quit(0);
}

// Erasing first keeps each form once in the list, moved to its end.
void TApplication::FormActivated(TForm& form) {
    std::erase(m_activations, &form);
    m_activations.push_back(&form);
}

void TApplication::FormHidden(TForm& form) {
    // Acts only where the platform does not hand on activation itself and the hidden form was the
    // last one activated.
    if (WindowSystem().HandsOnActivation() || m_activations.empty() ||
        m_activations.back() != &form)
        return;
    std::vector<rules::Activatable> windows;
    for (const TForm* f : m_activations)
        windows.push_back({f != &form && f->m_shown, f->m_window->IsEnabled()});
    if (const auto next = rules::NextActive(windows))
        m_activations[*next]->m_window->Activate();
}

// Frames of the other shown forms placed beside the main form, in creation order.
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
    // Captures the serial, not the pointer, and looks the form up again when the task runs.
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
    // Runs even after an error, so changes made before the throw are still laid out.
    layOutDue();
}

void TApplication::layOutDue() {
    for (const auto& form : m_forms)
        form->layOut();
}

// Whichever window was active is active again once the box has gone, where the window system
// itself would leave none so.
void TApplication::ShowError(std::string_view message, std::function<void()> closed) {
    const std::string text = ErrorBoxText(message);
    // Without a platform the box returns only once closed, so closed runs here, synchronously.
    if (!m_platform) {
        ShowStartUpError(m_title, text);
        if (closed)
            closed();
        return;
    }
    // A null modal means every form's window is disabled while the box shows.
    const std::uint64_t showing = hold(nullptr);
    try {
        m_platform->ShowError(m_title, text, ownerOf(showing),
                              [this, showing, closed = std::move(closed)] {
                                  letGo(showing);
                                  if (closed)
                                      closed();
                              });
    } catch (...) {
        // The callback never runs if ShowError throws, so the windows are enabled again here.
        letGo(showing);
        throw;
    }
}

} // namespace forms
