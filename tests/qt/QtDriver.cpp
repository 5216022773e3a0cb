// The window suite's hands and eyes on the Qt backend: Qt's test functions send keys to the
// focus window and clicks to a widget's window as the system would, and what the widgets show
// is read back from them. One thread, the program's one event loop running while the driver
// waits for what it looks for; the error boxes are answered from a timer.

#include "Driver.h"
#include "QtWidgets.h"
#include "UiTest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

namespace suite {

namespace {

using uitest::app;
using uitest::findWindow;

// Builds a QString from UTF-8 bytes using the view's length, so the view needs no terminating
// null.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The letter after '&' in a caption.
QString letterOf(const QString& caption) {
    // For "&Файл" this gives "ф", and for "В&ыход" it gives "ы". Without an '&', or with '&' as
    // the last character, it gives an empty string.
    const qsizetype at = caption.indexOf('&');
    return at >= 0 && at + 1 < caption.size() ? caption.mid(at + 1, 1).toLower() : QString();
}

// Looks up the Qt key for a driver key by a linear search of the table.
Qt::Key qtKey(Key key) {
    static constexpr std::pair<Key, Qt::Key> keys[] = {
        {Key::Enter, Qt::Key_Return},
        {Key::Space, Qt::Key_Space},
        {Key::Escape, Qt::Key_Escape},
        {Key::Tab, Qt::Key_Tab},
        {Key::Left, Qt::Key_Left},
        {Key::Right, Qt::Key_Right},
        {Key::Up, Qt::Key_Up},
        {Key::Down, Qt::Key_Down},
        {Key::Digit0, Qt::Key_0},
        {Key::Digit1, Qt::Key_1},
        {Key::Backspace, Qt::Key_Backspace},
    };
    return std::find_if(std::begin(keys), std::end(keys),
                        [key](const auto& pair) { return pair.first == key; })
        ->second;
}

// Carries out the suite's driver steps on the Qt backend. Every call looks up its window again by
// form class name, so no widget pointer is kept from one step to the next.
class QtDriver final : public Driver {
public:
    forms::TApplication& App() override { return app(); }

    // Runs the steps at once, in the calling thread.
    void AsUser(const std::function<void()>& steps) override { steps(); }

    void InFront(std::string_view form) override {
        QWidget& w = window(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << form;
    }
    // Asks for activation, then waits, as InFront does, until the window is active.
    void Activate(std::string_view form) override {
        window(form).activateWindow();
        InFront(form);
    }
    void Click(std::string_view form, std::string_view control) override {
        uitest::click(widget(form, control));
    }
    void ClickBackground(std::string_view form, Point at) override {
        // A reference dynamic_cast, so it throws std::bad_cast when the window is not a
        // QtWindowWidget.
        QWidget& client = dynamic_cast<forms::qt::QtWindowWidget&>(window(form)).client();
        const QPoint point(at.x, at.y);
        ASSERT_EQ(client.childAt(point), nullptr); // nothing else lies there
        QTest::mouseClick(client.window()->windowHandle(), Qt::LeftButton, {},
                          client.mapTo(client.window(), point));
    }
    void Press(Key key, Modifiers modifiers) override {
        // Shift+Tab reaches a Qt window as Backtab, with Shift held.
        const Qt::Key k = key == Key::Tab && modifiers.shift ? Qt::Key_Backtab : qtKey(key);
        Qt::KeyboardModifiers m;
        m.setFlag(Qt::ShiftModifier, modifiers.shift);
        m.setFlag(Qt::ControlModifier, modifiers.control);
        m.setFlag(Qt::AltModifier, modifiers.alt);
        // Keys go to the focus window as the system delivers them, so focus decides who gets
        // them; then whatever the key has set going is done.
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }))
            << "no window has the focus";
        // Sent after a window has the focus, and the events are processed afterwards, so whatever
        // the key sets going is finished before the next step.
        QTest::keyClick(QGuiApplication::focusWindow(), k, m);
        QCoreApplication::processEvents();
    }
    // Each character as its key, to the focus window.
    void Type(std::string_view text) override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }))
            << "no window has the focus";
        for (const char c : text) {
            // Uses QTest's char overload, one click for each byte of the text, processing events
            // after each one.
            QTest::keyClick(QGuiApplication::focusWindow(), c);
            QCoreApplication::processEvents();
        }
    }
    // Then whatever the closing set going is done.
    void CloseBox(std::string_view form) override {
        // Closes through the native window handle, as the system's close would.
        window(form).windowHandle()->close();
        QCoreApplication::processEvents();
    }
    // Alt with the menu's letter opens it; the item's letter takes the item.
    void Choose(std::string_view form, std::string_view item) override {
        InFront(form);
        QWidget& w = window(form);
        // Searches every menu of the form for the first action whose object name matches the item,
        // then opens that menu by Alt with its title's letter.
        for (QMenu* menu : w.findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->objectName() == qs(item)) {
                    uitest::altLetter(letterOf(menu->title()));
                    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
                    const QString letter = letterOf(action->text());
                    // Qt's letter key codes are the upper-case code points, so the upper-cased
                    // letter gives the key, while the text keeps the letter as marked.
                    QTest::sendKeyEvent(QTest::Click, menu,
                                        Qt::Key(letter.toUpper().at(0).unicode()), letter,
                                        Qt::NoModifier);
                    return;
                }
        FAIL() << "no menu item " << item;
    }
    void ChooseWithMouse(std::string_view form, std::string_view item) override {
        InFront(form);
        QWidget& w = window(form);
        QMenuBar& bar = *w.findChild<QMenuBar*>();
        for (QMenu* menu : w.findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->objectName() == qs(item)) {
                    // Clicks the centre of the menu's title in the bar, waits until the menu
                    // shows, then clicks the centre of the item.
                    QTest::mouseClick(&bar, Qt::LeftButton, {},
                                      bar.actionGeometry(menu->menuAction()).center());
                    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(action).center());
                    return;
                }
        FAIL() << "no menu item " << item;
    }
    void MoveTo(std::string_view form, Point at) override {
        QWidget& w = window(form);
        w.move(at.x, at.y);
        // Waits until the frame's top-left reaches the point; on a timeout, reports where the
        // window actually is.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return w.frameGeometry().topLeft() == QPoint(at.x, at.y);
        })) << form
            << " stays at " << w.frameGeometry().x() << ", " << w.frameGeometry().y();
    }
    // The button's clicked signal, by which the backend hears of a press, emitted as a click
    // would emit it were Qt to let one reach a disabled window.
    void ReportPress(std::string_view form, std::string_view button) override {
        emit uitest::child<QAbstractButton>(window(form), std::string(button).c_str()).clicked();
        QCoreApplication::processEvents();
    }
    // To the window, whichever has the focus; the menu's action triggered as its item would.
    void ReportKey(std::string_view form, Key key) override {
        // Sent to the form's own window handle rather than to the focus window.
        QTest::keyClick(window(form).windowHandle(), qtKey(key));
        QCoreApplication::processEvents();
    }
    void ReportChoice(std::string_view form, std::string_view item) override {
        for (QAction* action : window(form).findChildren<QAction*>())
            if (action->objectName() == qs(item)) {
                // Triggers the first action whose object name matches the item.
                action->trigger();
                QCoreApplication::processEvents();
                return;
            }
        FAIL() << "no menu item " << item;
    }
    void Grow(std::string_view form, int width, int height) override {
        QWidget& w = window(form);
        QWidget& client = dynamic_cast<forms::qt::QtWindowWidget&>(w).client();
        // The client must grow by the same amount as the window; for example, a 393 by 227 client
        // and Grow(100, 50) wait for 493 by 277.
        const QSize want = client.size() + QSize(width, height);
        w.resize(w.size() + QSize(width, height));
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.size() == want; })) << form;
    }
    bool Clicks() const override { return true; }

    bool Shows(std::string_view form) override {
        // True whenever a window of the form class is found, without checking whether it is
        // visible.
        return findWindow(std::string(form).c_str()) != nullptr;
    }
    bool Shows(std::string_view form, std::string_view control) override {
        return widget(form, control).isVisible();
    }
    bool IsEnabled(std::string_view form) override { return window(form).isEnabled(); }
    std::string Text(std::string_view form, std::string_view control) override {
        QWidget& w = widget(form, control);
        // Tries a label, then a button, then a line edit; any other widget throws.
        if (auto* label = qobject_cast<QLabel*>(&w))
            return label->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(&w))
            return button->text().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(&w))
            return edit->text().toStdString();
        throw std::runtime_error(std::string(control) + " has no text");
    }
    // The name Qt's accessibility gives screen readers.
    std::string Spoken(std::string_view form, std::string_view panel) override {
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&widget(form, panel));
        if (!heard)
            throw std::runtime_error(std::string(panel) + " is not there for screen readers");
        return heard->text(QAccessible::Name).toStdString();
    }
    zorvik::TColor TextColour(std::string_view form, std::string_view control) override {
        const QColor c = widget(form, control).palette().color(QPalette::WindowText);
        // Packs the colour with red in the low byte, green in the next and blue in the third; pure
        // red, for example, gives 255.
        return zorvik::TColor(c.red() | c.green() << 8 | c.blue() << 16);
    }
    bool IsEnabled(std::string_view form, std::string_view control) override {
        return widget(form, control).isEnabled();
    }
    Bounds BoundsOf(std::string_view form, std::string_view control) override {
        // Geometry relative to the control's parent widget.
        const QRect r = widget(form, control).geometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    // Laid out on one line in the widget's font, as the text's glyphs advance.
    int TextWidth(std::string_view form, std::string_view control) override {
        const QWidget& w = widget(form, control);
        return QFontMetrics(w.font()).horizontalAdvance(
            QString::fromStdString(Text(form, control)));
    }
    std::string Focus(std::string_view form) override {
        QWidget& w = window(form);
        QWidget* focus = QApplication::focusWidget();
        // The empty string means the window itself holds the focus. A focused control gives its
        // object name, and any other case gives a sentence, so a failed comparison reads plainly.
        if (focus == &w)
            return "";
        if (focus && w.isAncestorOf(focus))
            return focus->objectName().toStdString();
        return "(the focus is in no control of " + std::string(form) + ")";
    }
    // Counts every widget that Qt lists as top-level.
    int WindowCount() override { return int(QApplication::topLevelWidgets().size()); }
    Bounds FrameOf(std::string_view form) override {
        const QRect r = window(form).frameGeometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    Bounds ScreenArea() override {
        const QRect r = QGuiApplication::primaryScreen()->geometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }

    bool Eventually(const std::function<bool()>& condition) override {
        // Polls for up to 20000 milliseconds while the event loop runs.
        return QTest::qWaitFor(condition, 20000);
    }
    // The backend names the HTML's charset before it, for the programs that take it from X11.
    Pasted Clipboard() override {
        const QMimeData* held = QGuiApplication::clipboard()->mimeData();
        // With nothing on the clipboard, both texts are empty.
        if (!held)
            return {};
        static const QRegularExpression charset("^<meta [^>]*>");
        return {held->text().toStdString(), held->html().remove(charset).toStdString()};
    }
    bool RefusesCopies() const override { return false; }
    // RefusesCopies is false, so this step should never be called on Qt.
    std::string PressRefused(std::string_view, std::string_view) override {
        throw std::logic_error("Qt's clipboard takes every copy the driver can ask for");
    }

    void WithDialog(std::string_view form, std::string_view item, std::string_view dialog,
                    const std::function<void()>& inside) override {
        // Opens the dialog by keys through Choose, runs `inside` once the dialog is active, and
        // then expects `inside` to have closed it.
        Choose(form, item);
        ASSERT_TRUE(QTest::qWaitFor([name = std::string(dialog)] {
            const QWidget* box = findWindow(name.c_str());
            return box && box->isActiveWindow();
        })) << "the dialog never opened";
        inside();
        EXPECT_TRUE(QTest::qWaitFor([this, dialog] { return !Shows(dialog); }))
            << "the dialog stays";
    }

    Box AnswerBox(const std::function<void()>& action) override {
        // True while any visible top-level widget is a QMessageBox.
        const auto boxShows = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(w) && w->isVisible())
                    return true;
            return false;
        };
        // answeringBoxes records each box it answers. With an action, the action runs; without
        // one, the call waits for a box to appear and then to go.
        const auto seen = uitest::answeringBoxes([&] {
            if (action) {
                action();
            } else if (QTest::qWaitFor(boxShows)) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !boxShows(); })) << "the box stays";
            }
        });
        // Exactly one box must have been seen, and it must be plain text, critical, with only an
        // OK button.
        if (seen.size() != 1) {
            ADD_FAILURE() << seen.size() << " boxes, not one";
            return {};
        }
        const uitest::BoxSeen& box = seen.front();
        EXPECT_EQ(box.format, Qt::PlainText);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        return {box.title.toStdString(), box.text.toStdString()};
    }

    int Execute(const std::function<void(forms::TApplication&)>& startUp,
                const std::function<void()>& meanwhile) override {
        // A zero-delay timer runs `meanwhile` once Execute's event loop has started.
        QTimer::singleShot(0, meanwhile);
        return app().Execute(startUp);
    }

private:
    // Throws instead of asserting, so that a missing window also stops functions that return a
    // reference.
    static QWidget& window(std::string_view form) {
        QWidget* w = findWindow(std::string(form).c_str());
        if (!w)
            throw std::runtime_error("no window of the form class " + std::string(form));
        return *w;
    }
    static QWidget& widget(std::string_view form, std::string_view control) {
        return uitest::child<QWidget>(window(form), std::string(control).c_str());
    }
};

} // namespace

Driver& driver() {
    // Created on the first call, and the same instance is returned every time after.
    static QtDriver qt;
    return qt;
}

} // namespace suite
