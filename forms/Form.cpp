#include "Form.h"

#include "Application.h"
#include "Backend.h"
#include "DesktopColour.h"
#include "LayoutReader.h"

#include <set>
#include <span>
#include <vector>

namespace forms {

// Disables every other form of the application while a modal form is shown, and gives them
// back, with the one that was active activated again, however the showing ends.
class TForm::ModalScope {
public:
    explicit ModalScope(TForm& modal)
        : m_application(modal.Owner()) {
        m_application.m_modals.push_back(&modal);
        for (TForm* form : m_application.OtherForms(modal)) {
            WindowPeer& window = *form->m_window;
            if (window.IsActive())
                m_active = form;
            if (window.IsEnabled()) {
                window.SetEnabled(false);
                m_disabled.push_back(form);
            }
        }
    }
    ~ModalScope() {
        m_application.m_modals.pop_back();
        // A form released meanwhile is gone; only those still owned are touched.
        for (TForm* form : m_disabled)
            if (m_application.Owns(form))
                form->m_window->SetEnabled(true);
        if (m_application.Owns(m_active))
            m_active->m_window->Activate();
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // The window the modal one belongs to: the one that was active.
    WindowPeer* Owner() const { return m_active ? m_active->m_window.get() : nullptr; }

private:
    TApplication& m_application;
    TForm* m_active = nullptr;
    std::vector<TForm*> m_disabled;
};

namespace {

std::span<const std::uint8_t> bytes(const std::string& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

} // namespace

WindowPeer& WindowOf(const TForm& form) {
    return *form.m_window;
}

TForm::TForm(TApplication& owner, std::string className)
    : m_owner(owner)
    , m_className(std::move(className)) {}

TForm::~TForm() = default;

void TForm::Build() {
    const auto text = m_owner.BuiltInFile(BuiltInKind::Layout, m_className);
    if (!text)
        throw Error("No layout is built in for the form class " + m_className);
    m_layout = layout::ReadLayout(m_className, *text);
    ResolveDesktopColour(
        m_layout, [this](std::uint8_t index) { return m_owner.platform().SystemColour(index); });
    const std::string icon = iconFile();
    m_window = m_owner.platform().CreateWindow(m_layout, decodePictures(), bytes(icon), *this);
    addControls(m_layout.controls);
    Binder binder(*this);
    Bind(binder);
    checkHandlers();
}

std::string TForm::iconFile() const {
    if (m_layout.icon.empty())
        return {};
    auto file = m_owner.BuiltInFile(BuiltInKind::Icon, m_layout.icon);
    if (!file)
        throw Error(where() + ": no icon \"" + m_layout.icon + "\" is built in");
    return std::move(*file);
}

Pictures TForm::decodePictures() const {
    Pictures pictures;
    layout::ForEachControl(m_layout.controls, [&](const layout::Control& c) {
        if (c.kind != layout::ControlClass::Image || c.picture.empty())
            return;
        const auto data = m_owner.BuiltInFile(BuiltInKind::Picture, c.picture);
        try {
            if (!data)
                throw Error("No picture " + c.picture + " is built in");
            pictures.emplace(c.name, DecodePicture(c.picture, bytes(*data)));
        } catch (const Error& error) {
            throw Error(c.where + ": " + error.what());
        }
    });
    return pictures;
}

void TForm::addControls(const std::vector<layout::Control>& controls) {
    // A window that built no peer for a label or button of its layout is a backend's fault.
    auto built = [](auto* peer, const layout::Control& c) -> decltype(*peer) {
        if (!peer)
            throw Error(c.where + ": the window has not built it");
        return *peer;
    };
    layout::ForEachControl(controls, [&](const layout::Control& c) {
        std::unique_ptr<TControl> control;
        switch (c.kind) {
        case layout::ControlClass::Label:
            control = std::make_unique<TLabel>(c, built(m_window->Label(c.name), c));
            break;
        case layout::ControlClass::Button:
            control = std::make_unique<TButton>(c, built(m_window->Button(c.name), c));
            break;
        case layout::ControlClass::Panel:
            control = std::make_unique<TPanel>(c);
            break;
        case layout::ControlClass::Image:
            control = std::make_unique<TImage>(c);
            break;
        }
        m_controls.emplace(c.name, std::move(control));
    });
}

void TForm::bindHandler(std::string_view name, Handler handler) {
    if (!m_handlers.emplace(std::string(name), std::move(handler)).second)
        throw Error(where() + ": the handler \"" + std::string(name) + "\" is bound twice");
}

// Every handler the layout names is bound, and every bound handler is named somewhere.
void TForm::checkHandlers() const {
    std::set<std::string, std::less<>> used;
    auto use = [&](const std::string& handler, const std::string& at) {
        if (handler.empty())
            return;
        if (!m_handlers.contains(handler))
            throw Error(at + ", OnClick: " + m_className + " has no handler \"" + handler + "\"");
        used.insert(handler);
    };
    for (const layout::Menu& menu : m_layout.menus)
        for (const layout::MenuItem& item : menu.items)
            use(item.onClick, item.where);
    layout::ForEachControl(m_layout.controls,
                           [&](const layout::Control& c) { use(c.onClick, c.where); });
    for (const auto& [name, handler] : m_handlers)
        if (!used.contains(name))
            throw Error(where() + ": nothing is bound to the handler \"" + name + "\"");
}

const TForm::Handler* TForm::handlerNamed(const std::string& name) const {
    const auto it = m_handlers.find(name);
    return it == m_handlers.end() ? nullptr : &it->second;
}

void TForm::Show() {
    m_closing = false;
    m_window->Show();
}

int TForm::ShowModal() {
    m_modalResult = mrNone;
    const ModalScope scope(*this);
    m_modal = true;
    m_closing = false;
    m_window->ShowModal(scope.Owner());
    m_modal = false;
    return m_modalResult;
}

void TForm::Close() {
    if (m_closing)
        return;
    m_closing = true;
    m_window->Close();
}

// A button runs its handler, then its modal result closes the form.
void TForm::Clicked(const layout::Control& button) {
    if (button.modalResult != mrNone)
        m_modalResult = button.modalResult;
    if (const Handler* handler = handlerNamed(button.onClick))
        m_owner.Invoke(*handler);
    if (button.modalResult != mrNone)
        Close();
}

void TForm::MenuChosen(const layout::MenuItem& item) {
    if (const Handler* handler = handlerNamed(item.onClick))
        m_owner.Invoke(*handler);
}

// A window that a modal showing holds disabled hands its activation on to the modal window, as
// a user clicking it means the window in front of it.
void TForm::Activated() {
    if (m_window->IsEnabled())
        return;
    if (TForm* modal = m_owner.TopModal(); modal && modal != this)
        modal->m_window->Activate();
}

void TForm::Closed() {
    m_closing = true;
    if (m_modal) {
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
        m_modal = false;
        m_window->EndModal();
    } else {
        m_owner.FormClosed(*this);
    }
}

TControl& Binder::find(std::string_view name) const {
    const auto it = m_form.m_controls.find(name);
    if (it == m_form.m_controls.end())
        throw Error(m_form.where() + ": no control is named \"" + std::string(name) + "\"");
    return *it->second;
}

void Binder::wrongClass(std::string_view name, std::string_view className) const {
    throw Error(m_form.where() + ": control \"" + std::string(name) + "\" is not a " +
                std::string(className));
}

void Binder::Handler(std::string_view name, std::function<void()> handler) {
    m_form.bindHandler(name, std::move(handler));
}

} // namespace forms
