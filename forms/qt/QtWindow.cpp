/*
 * Builds a form's top-level Qt window from its layout: window flags, font, background, an optional
 * menu bar and the nested controls, each widget made a child of its parent's widget. Each control
 * is recorded under its name in m_controls and in the map for its kind, so that the core's lookups
 * by name find its peer. Qt signals (clicks, edits, menu choices) are passed on to the form's
 * WindowEvents with the layout element they concern. The window's frame is asked for while it is
 * built, and placement is decided only when it is shown.
 */
#include "QtBackend.h"
#include "QtLooks.h"
#include "X11Frame.h"

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>

namespace forms::qt {

namespace {

// Every image of the .ico file, each of its size and depth.
QIcon iconOf(IconFile file) {
    // Wraps the caller's bytes without copying them, so the file must stay alive while the reader
    // runs.
    QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    // Reads at least once, then steps through the file's further images until there are none; an
    // image that fails to decode is skipped.
    do {
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

QImage toQImage(const Bitmap& bitmap) {
    // Copied row by row because QImage pads each scan line to four bytes: a width of 5 has 15
    // bytes of pixels but a 16-byte line. The bitmap must hold at least width × height × 3 bytes.
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB888);
    const std::size_t stride = std::size_t(bitmap.width) * 3;
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.rgb.data() + stride * std::size_t(y), stride, image.scanLine(y));
    return image;
}

// None, and any other value, gives a panel with no bevel.
QtPanel::Bevel bevelOf(layout::Bevel bevel) {
    switch (bevel) {
    case layout::Bevel::Raised:
        return QtPanel::Bevel::Raised;
    case layout::Bevel::Lowered:
        return QtPanel::Bevel::Lowered;
    case layout::Bevel::None:
        break;
    }
    return QtPanel::Bevel::None;
}

} // namespace

QtWindow::QtWindow(const layout::Form& form, const Pictures& pictures, IconFile icon,
                   WindowEvents& events)
    : m_events(events)
    , m_window(std::make_unique<QtWindowWidget>(events)) {
    // build sets m_placed, which the frame request below depends on.
    build(form, pictures);
    if (!icon.empty())
        m_window->setWindowIcon(iconOf(icon));
    // Asked as it is built, so that the window manager has answered by the time it is shown.
    if (m_placed)
        m_window->askFrame();
}

QtWindow::~QtWindow() = default;

void QtWindow::build(const layout::Form& form, const Pictures& pictures) {
    QtWindowWidget& window = *m_window;
    window.setObjectName(toQString(form.className));
    window.setWindowTitle(toQString(form.caption));

    const bool dialog = form.borderStyle == layout::BorderStyle::Dialog;
    // CustomizeWindowHint keeps only the title bar and the buttons added below, so a form without
    // a system menu gets no close button.
    Qt::WindowFlags flags = (dialog ? Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);

    window.setFont(fontFor(form.font, toQString(form.caption)));
    setBackground(window, form.colour);

    // The bar must exist before the size is worked out below, since its height is added to the
    // window.
    if (!form.menus.empty())
        menu(form);
    const QSize client(form.clientWidth, form.clientHeight);
    window.client().resize(client);
    controls(form.controls, window.client(), pictures);

    const QMenuBar* bar = window.menuBar();
    // The bar sits above the client area: a 400×300 client with a bar 25 high gives a 400×325
    // window.
    const QSize size = client + QSize(0, bar ? bar->sizeHint().height() : 0);
    if (dialog)
        window.setFixedSize(size);
    else
        window.resize(size);

    // Only a designed position is applied here; any other position is worked out by the core when
    // the window is shown.
    m_placed = form.position != layout::Position::Designed;
    if (!m_placed)
        window.move(form.left, form.top);
}

void QtWindow::menu(const layout::Form& form) {
    auto* bar = new QMenuBar(m_window.get());
    bar->setObjectName(toQString(form.menuBarName));
    // Menus keep the system's font, not the form's.
    bar->setFont(QApplication::font());
    for (const layout::Menu& m : form.menus) {
        QMenu* menu = bar->addMenu(toQString(m.caption));
        menu->setObjectName(toQString(m.name));
        for (const layout::MenuItem& item : m.items) {
            QAction* action = menu->addAction(toQString(item.caption));
            action->setObjectName(toQString(item.name));
            // The lambda keeps a reference to the layout's item, so the form's layout must outlive
            // the window.
            QObject::connect(action, &QAction::triggered, action,
                             [this, &item] { m_events.MenuChosen(item); });
        }
    }
    m_window->setMenuBar(bar);
}

void QtWindow::controls(const std::vector<layout::Control>& controls, QWidget& parent,
                        const Pictures& pictures) {
    for (const layout::Control& c : controls) {
        // Returns the new widget already parented, so it is freed along with its parent.
        QWidget& w = widget(c, parent, pictures);
        w.setObjectName(toQString(c.name));
        setFontColour(w, c.font.colour);
        setBackground(w, c.colour);
        if (auto* label = dynamic_cast<QtLabel*>(&w)) {
            label->setWordWrap(c.wordWrap);
            label->SetCaption(c.caption);
        }
        // Child controls are built into this control's widget, so their positions are relative to
        // it.
        this->controls(c.controls, w, pictures);
    }
}

QWidget& QtWindow::widget(const layout::Control& c, QWidget& parent, const Pictures& pictures) {
    switch (c.kind) {
    case layout::ControlClass::Label: {
        auto* label = new QtLabel(parent, c.font);
        // emplace keeps the first control of a name, so a later duplicate still exists but cannot
        // be found by name.
        m_controls.emplace(c.name, label);
        m_labels.emplace(c.name, label);
        return *label;
    }
    case layout::ControlClass::Button: {
        auto* button = new QtButton(parent, c.font);
        button->SetCaption(c.caption);
        if (c.cursor == layout::Cursor::HandPoint)
            button->setCursor(Qt::PointingHandCursor);
        // The reference to the layout control is handed back to the core on each click.
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, &c] { m_events.Clicked(c); });
        m_window->watch(*button, c);
        m_controls.emplace(c.name, button);
        m_buttons.emplace(c.name, button);
        return *button;
    }
    case layout::ControlClass::Panel: {
        auto* panel =
            new QtPanel(parent, bevelOf(c.bevelOuter), bevelOf(c.bevelInner), c.readAsOneLine);
        m_controls.emplace(c.name, panel);
        m_panels.emplace(c.name, panel);
        return *panel;
    }
    case layout::ControlClass::Edit: {
        auto* edit = new QtEdit(parent, c.font, c.maxLength);
        edit->SetText(c.caption);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, &c](const QString& text) {
            m_events.TextEdited(c, text.toStdString());
        });
        m_window->watch(*edit, c);
        m_controls.emplace(c.name, edit);
        m_edits.emplace(c.name, edit);
        return *edit;
    }
    case layout::ControlClass::BitCell: {
        auto* cell = new QtCell(parent, c.font);
        cell->SetCaption(c.caption);
        QObject::connect(cell, &QPushButton::clicked, cell, [this, &c] { m_events.Clicked(c); });
        m_window->watch(*cell, c);
        m_controls.emplace(c.name, cell);
        m_cells.emplace(c.name, cell);
        return *cell;
    }
    // Images, and any kind not listed above, fall through to the picture code below.
    case layout::ControlClass::Image:
        break;
    }
    const auto picture = pictures.find(c.name);
    auto* image = new QtImage(
        parent, picture == pictures.end() ? QImage() : toQImage(picture->second), c.stretch);
    // What screen readers call the picture, which has no text of its own.
    image->setAccessibleName(toQString(c.hint));
    m_controls.emplace(c.name, image);
    return *image;
}

namespace {
// Looks a name up as a string_view without building a std::string, and gives null for an unknown
// name.
template <class Peer, class Peers> Peer* find(const Peers& peers, std::string_view name) {
    const auto found = peers.find(name);
    return found == peers.end() ? nullptr : found->second;
}
} // namespace

ControlPeer* QtWindow::Control(std::string_view name) {
    return find<ControlPeer>(m_controls, name);
}

LabelPeer* QtWindow::Label(std::string_view name) {
    return find<LabelPeer>(m_labels, name);
}

ButtonPeer* QtWindow::Button(std::string_view name) {
    return find<ButtonPeer>(m_buttons, name);
}

PanelPeer* QtWindow::Panel(std::string_view name) {
    return find<PanelPeer>(m_panels, name);
}

EditPeer* QtWindow::Edit(std::string_view name) {
    return find<EditPeer>(m_edits, name);
}

CellPeer* QtWindow::Cell(std::string_view name) {
    return find<CellPeer>(m_cells, name);
}

// Includes the window manager's frame where one has been given, else only the window itself.
layout::Rect QtWindow::Frame() const {
    const QRect frame = m_window->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

void QtWindow::Show() {
    show(nullptr);
}

// A window shown for an owner is framed as the owner is, as far as that is known before its
// own frame is.
void QtWindow::show(const QtWindowWidget* owner) {
    // A placed window gets a position worked out from its frame, and may appear only after that
    // frame is known; otherwise the window stays at its designed position.
    if (m_placed)
        m_window->showPlaced(owner);
    else
        m_window->showRaised();
}

void QtWindow::ShowModal(WindowPeer* owner) {
    // An owner that is not a QtWindow makes the reference cast throw std::bad_cast.
    const QtWindowWidget* ownerWindow =
        owner ? dynamic_cast<QtWindow&>(*owner).m_window.get() : nullptr;
    // Transient for its owner, which the window manager then keeps it above; made native for
    // that. Which windows take input meanwhile is the core's to say.
    m_window->winId();
    m_window->windowHandle()->setTransientParent(ownerWindow ? ownerWindow->windowHandle()
                                                             : nullptr);
    show(ownerWindow);
}

} // namespace forms::qt
