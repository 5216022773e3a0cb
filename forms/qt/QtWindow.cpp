#include "Looks.h"
#include "QtBackend.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMenuBar>
#include <algorithm>

namespace forms::qt {

namespace {

QFont fontOf(const layout::Font& f) {
    QFont font = QApplication::font();
    if (!f.name.empty())
        font.setFamily(resolveFace(toQString(f.name)));
    if (f.height > 0)
        font.setPixelSize(f.height);
    return font;
}

// Each built-in icon is decoded once and shared by every form that shows it.
QIcon builtInIcon(const std::string& name) {
    static QHash<QString, QIcon> loaded;
    const QString path = QStringLiteral(":/icons/%1.ico").arg(toQString(name));
    if (!loaded.contains(path))
        loaded.insert(path, QIcon(path));
    return loaded.value(path);
}

QImage toQImage(const Bitmap& bitmap) {
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB888);
    const std::size_t stride = std::size_t(bitmap.width) * 3;
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.rgb.data() + stride * std::size_t(y), stride, image.scanLine(y));
    return image;
}

Panel::Bevel bevelOf(layout::Bevel bevel) {
    switch (bevel) {
    case layout::Bevel::Raised:
        return Panel::Bevel::Raised;
    case layout::Bevel::Lowered:
        return Panel::Bevel::Lowered;
    case layout::Bevel::None:
        break;
    }
    return Panel::Bevel::None;
}

// Another form's window already on the screen, whose frame this one's will be like.
const QWidget* framedLike(const QWidget& window) {
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && dynamic_cast<const FormWindow*>(other))
            return other;
    return nullptr;
}

} // namespace

QtWindow::QtWindow(const layout::Form& form, const Pictures& pictures, WindowEvents& events)
    : m_events(events)
    , m_window(std::make_unique<FormWindow>([&events] { events.Closed(); })) {
    build(form, pictures);
}

QtWindow::~QtWindow() {
    if (m_modalLoop)
        m_modalLoop->quit();
}

void QtWindow::build(const layout::Form& form, const Pictures& pictures) {
    FormWindow& window = *m_window;
    window.setObjectName(toQString(form.className));
    window.setWindowTitle(toQString(form.caption));

    const bool dialog = form.borderStyle == layout::BorderStyle::Dialog;
    Qt::WindowFlags flags = (dialog ? Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);

    if (!form.icon.empty())
        window.setWindowIcon(builtInIcon(form.icon));

    window.setFont(fontOf(form.font));
    setBackground(window, form.colour);

    if (!form.menus.empty())
        menu(form);
    const QSize client(form.clientWidth, form.clientHeight);
    // Sized before the controls come, so that anchors measure from the designed size.
    window.client().resize(client);
    controls(form.controls, window.client(), pictures);

    const QMenuBar* bar = window.menuBar();
    const QSize size = client + QSize(0, bar ? bar->sizeHint().height() : 0);
    if (dialog)
        window.setFixedSize(size);
    else
        window.resize(size);

    m_centred = form.position == layout::Position::ScreenCenter;
    if (!m_centred)
        window.move(form.left, form.top);
    tabOrder(form);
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
            QObject::connect(action, &QAction::triggered, action,
                             [this, &item] { m_events.MenuChosen(item); });
        }
    }
    m_window->setMenuBar(bar);
}

void QtWindow::controls(const std::vector<layout::Control>& controls, QWidget& parent,
                        const Pictures& pictures) {
    for (const layout::Control& c : controls) {
        QWidget& w = widget(c, parent, pictures);
        w.setObjectName(toQString(c.name));
        w.setGeometry(c.bounds.left, c.bounds.top, c.bounds.width, c.bounds.height);
        w.setFont(fontOf(c.font));
        setFontColour(w, c.font.colour);
        setBackground(w, c.colour);
        if (c.anchorRight || c.anchorBottom)
            new Anchor(w, c);
        if (auto* label = dynamic_cast<qt::Label*>(&w)) {
            label->setWordWrap(c.wordWrap);
            label->setCaption(toQString(c.caption));
        }
        m_widgets.emplace(&c, &w);
        this->controls(c.controls, w, pictures);
    }
}

QWidget& QtWindow::widget(const layout::Control& c, QWidget& parent, const Pictures& pictures) {
    switch (c.kind) {
    case layout::ControlClass::Label: {
        auto* label = new qt::Label(parent);
        m_labels.emplace(c.name, std::make_unique<QtLabelPeer>(*label));
        return *label;
    }
    case layout::ControlClass::Button: {
        auto* button = new qt::Button(parent);
        button->setText(toQString(c.caption));
        if (c.cursor == layout::Cursor::HandPoint)
            button->setCursor(Qt::PointingHandCursor);
        if (c.isDefault) {
            button->setDefault(true);
            m_window->setDefaultButton(button);
        }
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, &c] { m_events.Clicked(c); });
        m_buttons.emplace(c.name, std::make_unique<QtButtonPeer>(*button));
        return *button;
    }
    case layout::ControlClass::Panel: {
        return *new Panel(parent, bevelOf(c.bevelOuter), bevelOf(c.bevelInner));
    }
    case layout::ControlClass::Image:
        break;
    }
    const auto picture = pictures.find(c.name);
    auto* box = new PictureBox(
        parent, picture == pictures.end() ? QImage() : toQImage(picture->second), c.stretch);
    // What screen readers call the picture, which has no text of its own.
    box->setAccessibleName(toQString(c.hint));
    return *box;
}

void QtWindow::tabOrder(const layout::Form& form) {
    std::vector<QWidget*> order;
    for (const layout::Control* c : layout::TabOrder(form))
        order.push_back(m_widgets.at(c));
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The first control that takes the focus has it when the window opens.
    const auto first = std::find_if(order.begin(), order.end(), [](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) != 0;
    });
    if (first != order.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

namespace {
template <class Peer, class Peers> Peer* find(const Peers& peers, std::string_view name) {
    const auto found = peers.find(name);
    return found == peers.end() ? nullptr : found->second.get();
}
} // namespace

LabelPeer* QtWindow::Label(std::string_view name) {
    return find<LabelPeer>(m_labels, name);
}

ButtonPeer* QtWindow::Button(std::string_view name) {
    return find<ButtonPeer>(m_buttons, name);
}

QtLabelPeer::QtLabelPeer(qt::Label& label)
    : m_label(label) {}

void QtLabelPeer::SetCaption(std::string_view text) {
    m_label.setCaption(toQString(text));
}

void QtLabelPeer::SetFontColour(zorvik::TColor colour) {
    setFontColour(m_label, colour);
}

QtButtonPeer::QtButtonPeer(qt::Button& button)
    : m_button(button) {}

void QtButtonPeer::SetCaption(std::string_view text) {
    m_button.setText(toQString(text));
}

void QtButtonPeer::SetEnabled(bool enabled) {
    if (!enabled && m_button.hasFocus())
        m_button.window()->setFocus(Qt::OtherFocusReason);
    m_button.setEnabled(enabled);
}

void QtWindow::Show() {
    if (m_centred)
        m_window->centreOnScreen(framedLike(*m_window));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QtWindow::Close() {
    m_window->close();
}

bool QtWindow::IsEnabled() const {
    return m_window->isEnabled();
}

void QtWindow::SetEnabled(bool enabled) {
    m_window->setEnabled(enabled);
}

bool QtWindow::IsActive() const {
    return m_window->isActiveWindow();
}

void QtWindow::Activate() {
    m_window->activateWindow();
}

void QtWindow::ShowModal() {
    QEventLoop loop;
    m_modalLoop = &loop;
    // Qt takes the modality only from a window that is not shown yet.
    m_window->setWindowModality(Qt::ApplicationModal);
    Show();
    loop.exec(QEventLoop::DialogExec);
}

void QtWindow::EndModal() {
    if (m_modalLoop)
        m_modalLoop->quit();
}

} // namespace forms::qt
