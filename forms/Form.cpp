/*
 * Builds a form from its built-in layout and then turns its window's events into the form's
 * handlers. Build reads the layout, creates the window through the owner's window system, wraps
 * each native control in a TControl keyed by name, and gives the focus order to the key router. It
 * then lets the form bind its handlers through a Binder and checks them against the layout.
 * Clicks, menu choices, keys and closing come back through the methods below. These check that the
 * form still takes input before they run anything, and they run every handler through the owner's
 * Invoke. Build must run before Show or ShowModal, which use the window and router it creates.
 */
#include "Form.h"

#include "Backend.h"
#include "DesktopColour.h"
#include "LayoutReader.h"

#include <set>
#include <span>
#include <utility>
#include <vector>

namespace forms {

namespace {

std::span<const std::uint8_t> bytes(const std::string& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

} // namespace

WindowPeer& WindowOf(const TForm& form) {
    return *form.m_window;
}

TForm::TForm(FormOwner& owner, std::string className)
    : m_owner(owner)
    , m_className(std::move(className)) {}

TForm::~TForm() = default;

// The order matters: desktop colours are resolved before the window is created from the layout,
// the key router needs the window, addControls needs both the router and the placement, and the
// stops need the controls.
void TForm::Build() {
    const auto text = m_owner.BuiltInFile(BuiltInKind::Layout, m_className);
    if (!text)
        throw Error("No layout is built in for the form class " + m_className);
    m_layout = layout::ReadLayout(m_className, *text);
    ResolveDesktopColour(m_layout, [this](std::uint8_t index) {
        return m_owner.WindowSystem().SystemColour(index);
    });
    const std::string icon = iconFile();
    m_placement = std::make_unique<WindowLayout>(m_layout);
    m_window = m_owner.WindowSystem().CreateWindow(m_layout, decodePictures(), bytes(icon), *this);
    m_keys = std::make_unique<KeyRouter>(*m_window);
    addControls(m_layout.controls, std::nullopt, nullptr);
    std::vector<KeyRouter::Stop> stops;
    for (const layout::Control* c : rules::FocusOrder(m_layout))
        stops.push_back({c, controlNamed<TFocusControl>(c->name)});
    m_keys->SetStops(std::move(stops));
    Binder binder(*this);
    Bind(binder);
    // Done after Bind, so a handler bound twice has already thrown, and one named nowhere is
    // reported here.
    checkHandlers();
    layOut();
}

std::string TForm::iconFile() const {
    if (m_layout.icon.empty())
        return {};
    auto file = m_owner.BuiltInFile(BuiltInKind::Icon, m_layout.icon);
    if (!file)
        throw Error(where() + ": no icon \"" + m_layout.icon + "\" is built in");
    return std::move(*file);
}

// Any Error, a missing file or a failed decode, is thrown again with the control's place in the
// layout in front of it. Pictures are stored under the control's name, not the file's.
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

// Goes depth first: each control's slot becomes the parent slot of the controls it holds, and the
// TControl just added becomes their parentControl, which Showing() walks up.
void TForm::addControls(const std::vector<layout::Control>& controls,
                        std::optional<std::size_t> parent, const TControl* parentControl) {
    // A window that built no peer for a control of its layout is a backend's fault.
    auto built = [](auto* peer, const layout::Control& c) -> decltype(*peer) {
        if (!peer)
            throw Error(c.where + ": the window has not built it");
        return *peer;
    };
    for (const layout::Control& c : controls) {
        // A label takes its text's size; every other control keeps its layout's.
        LabelPeer* text =
            c.kind == layout::ControlClass::Label ? &built(m_window->Label(c.name), c) : nullptr;
        ControlPeer& peer = built(m_window->Control(c.name), c);
        const std::size_t slot = m_placement->Add(c, parent, peer, text);
        const TControl::Built with{c, peer, *m_keys, parentControl};
        std::unique_ptr<TControl> control;
        switch (c.kind) {
        case layout::ControlClass::Label:
            control = std::make_unique<TLabel>(with, *text, *m_placement, slot);
            break;
        case layout::ControlClass::Button:
            control = std::make_unique<TButton>(with, built(m_window->Button(c.name), c));
            break;
        case layout::ControlClass::Panel:
            control = std::make_unique<TPanel>(with, built(m_window->Panel(c.name), c));
            break;
        case layout::ControlClass::Image:
            control = std::make_unique<TImage>(with);
            break;
        case layout::ControlClass::Edit:
            control = std::make_unique<TEdit>(with, built(m_window->Edit(c.name), c));
            break;
        case layout::ControlClass::BitCell:
            control = std::make_unique<TBitCell>(with, built(m_window->Cell(c.name), c));
            break;
        }
        // Only the peer needs hiding here; the TControl already takes its visibility from the
        // layout in its constructor.
        if (!c.visible)
            peer.SetVisible(false);
        const TControl* added = m_controls.emplace(c.name, std::move(control)).first->second.get();
        addControls(c.controls, slot, added);
    }
}

void TForm::bindHandler(std::string_view name, Handler handler) {
    // emplace does not replace an existing entry, so binding a name a second time fails and the
    // first handler stays.
    if (!m_handlers.emplace(std::string(name), std::move(handler)).second)
        throw Error(where() + ": the handler \"" + std::string(name) + "\" is bound twice");
}

// Every handler the layout names is bound, and every bound handler is named somewhere.
void TForm::checkHandlers() const {
    // std::less<> lets contains take other string types without building a std::string.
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

template <class Control> Control* TForm::controlNamed(const std::string& name) const {
    const auto it = m_controls.find(name);
    // dynamic_cast gives null when the control exists but is of another class, so callers treat a
    // wrong class like a missing name.
    return it == m_controls.end() ? nullptr : dynamic_cast<Control*>(it->second.get());
}

// Laid out before the window appears; m_closing is cleared so that a form closed earlier can be
// closed again.
void TForm::Show() {
    layOut();
    m_closing = false;
    m_shown = true;
    m_keys->SetShown(true);
    m_keys->Activated();
    m_window->Show();
}

void TForm::ShowModal(std::function<void(int modalResult)> closed) {
    m_modalResult = mrNone;
    WindowPeer* owner = m_owner.BeginModal(*this);
    m_modalClosed = std::move(closed);
    m_modal = true;
    m_closing = false;
    m_shown = true;
    m_keys->SetShown(true);
    m_keys->Activated();
    // If the window cannot show modally, the modal state is undone and EndModal matches
    // BeginModal, so the owner is not left holding a modal that never opened.
    try {
        m_window->ShowModal(owner);
    } catch (...) {
        m_modal = false;
        m_modalClosed = nullptr;
        m_owner.EndModal(*this);
        throw;
    }
}

void TForm::BringToFront() {
    if (m_shown)
        m_window->Activate();
}

void TForm::Close() {
    if (m_closing)
        return;
    m_closing = true;
    m_window->Close();
}

bool TForm::takesInput() const {
    return m_shown && m_window->IsEnabled();
}

// A button runs its handler, then its modal result closes the form; a cell is flipped. A press
// that reaches a control no longer taking presses (one queued before it or its window was
// disabled or hidden) does nothing.
void TForm::Clicked(const layout::Control& button) {
    if (!takesInput())
        return;
    if (const TBitCell* cell = controlNamed<TBitCell>(button.name)) {
        if (cell->Showing())
            m_owner.Invoke([cell] { cell->Input(CellInput::Flip); });
        return;
    }
    const TButton* pressed = controlNamed<TButton>(button.name);
    if (!pressed || !pressed->Enabled() || !pressed->Showing())
        return;
    // The result is stored before the handler is invoked, and Close follows it, so Closed finds
    // the button's result rather than mrCancel.
    if (button.modalResult != mrNone)
        m_modalResult = button.modalResult;
    if (const Handler* handler = handlerNamed(button.onClick))
        m_owner.Invoke(*handler);
    if (button.modalResult != mrNone)
        Close();
}

// A choice that reaches a window taking no input (one a modal showing holds) does nothing.
void TForm::MenuChosen(const layout::MenuItem& item) {
    if (!m_shown || !m_window->IsEnabled())
        return;
    if (const Handler* handler = handlerNamed(item.onClick))
        m_owner.Invoke(*handler);
}

// A window that a modal showing holds disabled hands its activation on to the modal window, as
// a user clicking it means the window in front of it.
void TForm::Activated() {
    m_owner.FormActivated(*this);
    if (m_window->IsEnabled()) {
        // An enabled window hands activation to its key router, which restores its focus.
        m_keys->Activated();
        return;
    }
    if (TForm* modal = m_owner.TopModal(); modal && modal != this)
        modal->m_window->Activate();
}

void TForm::TextEdited(const layout::Control& edit, std::string_view text) {
    if (TEdit* field = controlNamed<TEdit>(edit.name))
        field->Edited(text);
}

void TForm::FocusTaken(const layout::Control& stop) {
    m_keys->Took(stop);
}

void TForm::Resized(rules::Size client) {
    m_placement->Resized(client);
    layOut();
}

void TForm::FontsChanged() {
    m_placement->FontsChanged();
    layOut();
}

rules::KeyAnswer TForm::AnswerKey(const rules::KeyStroke& key) const {
    return m_keys->Answer(key);
}

void TForm::FollowKey(const rules::KeyAnswer& answer) {
    if (const layout::Control* pressed = m_keys->Follow(answer))
        Clicked(*pressed);
    const layout::Control* focused = m_keys->Focused();
    // answer.set is present only for the keys that set a cell; any other control that holds the
    // focus ignores it.
    if (!answer.set || !focused || !takesInput())
        return;
    if (const TBitCell* cell = controlNamed<TBitCell>(focused->name)) {
        const CellInput input = *answer.set ? CellInput::Set1 : CellInput::Set0;
        m_owner.Invoke([cell, input] { cell->Input(input); });
    }
}

void TForm::Closed() {
    // Marked closing first, so a Close called from within what follows does not close the window
    // again.
    m_closing = true;
    m_shown = false;
    m_keys->SetShown(false);
    m_owner.FormHidden(*this);
    if (m_modal) {
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
        m_modal = false;
        m_owner.EndModal(*this);
        // Freed once the event is done, after what follows, which may free it first.
        if (m_freedAfterModal)
            m_owner.ReleaseLater(*this);
        // std::exchange clears the member before the callback is queued, so a second Closed cannot
        // call it again.
        if (auto closed = std::exchange(m_modalClosed, nullptr))
            m_owner.Invoke([&closed, result = m_modalResult] { closed(result); });
    } else if (this == m_owner.MainForm()) {
        m_owner.EndRun();
    } else if (FormClose() == CloseAction::Free) {
        m_owner.ReleaseLater(*this);
    }
}

layout::Rect TForm::Placement(rules::Size frame, const layout::Rect& screen) const {
    switch (m_layout.position) {
    case layout::Position::Designed:
        break;
    case layout::Position::ScreenCenter:
        return rules::CentredFrame(screen, frame.width, frame.height);
    case layout::Position::BesideMainForm:
        // Beside the main form only when it is a different form and is showing; otherwise the
        // frame is centred, as with ScreenCenter.
        if (const TForm* main = m_owner.MainForm(); main && main != this && main->m_shown)
            return rules::BesideFrame(screen, main->m_window->Frame(), frame.width, frame.height,
                                      m_owner.FramesBesideMainForm(*this));
        return rules::CentredFrame(screen, frame.width, frame.height);
    }
    const layout::Rect designed{m_layout.left, m_layout.top, frame.width, frame.height};
    // A designed position is moved into the screen only on window systems that keep windows in
    // view; elsewhere the layout's left and top stay.
    return m_owner.WindowSystem().KeepsWindowsInView() ? rules::DesignedInView(screen, designed)
                                                       : designed;
}

// Looks names up in the form's control map and throws an Error with the form's place instead of
// returning null.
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
