/*
 * Checks the main window against its designed layout and behaviour: where each control sits, what
 * it says, its fonts and colours, the menu's titles and letters, and how presses by mouse, Enter
 * or Space step the scan through its groups. Each test gets a fresh, active window from the
 * MainWindowTest fixture and finds controls by object name. EightPresses holds what the window
 * should show after each press, and expectShows compares the labels and button against one entry.
 * Keys go to whichever window has the focus, so several tests first check that the button holds
 * it.
 */
#include "MainWindowTest.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace uitest;
using zorvik::expected::EightPresses;

namespace {

TEST_F(MainWindowTest, IsBuiltAsLaidOut) {
    EXPECT_EQ(window->windowTitle(), "Зорвик");
    EXPECT_EQ(window->pos(), QPoint(262, 162));
    // Label1's parent is taken as the client area that holds the controls, and its size is the
    // designed 393 by 227.
    const QWidget& client = *label("Label1").parentWidget();
    EXPECT_EQ(client.size(), QSize(393, 227));
    EXPECT_EQ(window->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    // One label's object name, its top-left within the client, its exact text, its font's pixel
    // size and the widest it may grow.
    struct Row {
        const char* name;
        QPoint place;
        const char* text;
        int pixelHeight;
        int room; // the width the text was designed to fit
    };
    const Row rows[] = {
        {"Label1", {8, 8}, "Группа абонентских комплектов №", 19, 327},
        {"ComNum", {344, 8}, "   ", 19, 18},
        {"Label2", {56, 56}, "Состояние комплекта № 0 : ", 11, 144},
        {"Label9", {56, 72}, "Состояние комплекта № 1 : ", 11, 144},
        {"Label8", {56, 88}, "Состояние комплекта № 2 : ", 11, 144},
        {"Label7", {56, 104}, "Состояние комплекта № 3 : ", 11, 144},
        {"Label3", {56, 120}, "Состояние комплекта № 4 : ", 11, 144},
        {"Label6", {56, 136}, "Состояние комплекта № 5 : ", 11, 144},
        {"Label5", {56, 152}, "Состояние комплекта № 6 : ", 11, 144},
        {"Label4", {56, 168}, "Состояние комплекта № 7 : ", 11, 144},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QLabel& l = label(row.name);
        EXPECT_EQ(l.pos(), row.place);
        EXPECT_EQ(l.text(), QString::fromUtf8(row.text));
        EXPECT_EQ(l.font().pixelSize(), row.pixelHeight);
        // The width must fit the designed room and also equal the text's advance, so a label that
        // sizes itself to a wider font fails here instead of overlapping its neighbour.
        EXPECT_LE(l.width(), row.room);
        EXPECT_EQ(l.width(), l.fontMetrics().horizontalAdvance(l.text())); // sized to its text
        EXPECT_TRUE(l.autoFillBackground());
    }
    EXPECT_EQ(textColour(label("Label1")), QApplication::palette().color(QPalette::ButtonText));
    EXPECT_EQ(textColour(label("ComNum")), QApplication::palette().color(QPalette::Highlight));
    EXPECT_EQ(textColour(label("Label2")), QColor(Qt::black));
    // Label1 never runs into the group number beside it.
    EXPECT_LT(label("Label1").geometry().right(), label("ComNum").x());

    // Each set's state label lies one 16-pixel row lower than the one before it; set 3, for
    // example, is at (208, 56 + 48) = (208, 104), level with Label7 in the table above.
    for (int set = 0; set < zorvik::SetsPerGroup; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        EXPECT_EQ(state(set).pos(), QPoint(208, 56 + 16 * set));
        // Until a scan fills it, a state label holds 41 spaces.
        EXPECT_EQ(state(set).text(), QString(41, QLatin1Char(' ')));
        EXPECT_EQ(state(set).font().pixelSize(), 11);
    }

    EXPECT_EQ(button().geometry(), QRect(64, 192, 250, 25));
    EXPECT_EQ(button().text(), "Начать сканирование");
    EXPECT_TRUE(button().isEnabled());
    EXPECT_EQ(button().cursor().shape(), Qt::PointingHandCursor);
    // Enter and Space reach the button in the key tests only because it starts with the focus.
    EXPECT_TRUE(button().hasFocus());
}

TEST_F(MainWindowTest, MenuOffersExitAndAboutWithTheirLetters) {
    const auto& bar = child<QMenuBar>(*window, "MainMenu1");
    const auto& file = child<QMenu>(bar, "File1");
    const auto& help = child<QMenu>(bar, "Help1");
    EXPECT_EQ(file.title(), "&Файл");
    EXPECT_EQ(help.title(), "&Помощь");
    // Asserted rather than expected, so that a missing action stops the test before actions()[0]
    // is read.
    ASSERT_EQ(file.actions().size(), 1);
    ASSERT_EQ(help.actions().size(), 1);
    EXPECT_EQ(file.actions()[0]->objectName(), "Exit1");
    EXPECT_EQ(file.actions()[0]->text(), "В&ыход");
    EXPECT_EQ(help.actions()[0]->objectName(), "About1");
    EXPECT_EQ(help.actions()[0]->text(), "&О программе...");
}

TEST_F(MainWindowTest, BeforeTheFirstPressNothingIsScanned) {
    // -1 means that no group has been scanned yet.
    EXPECT_EQ(MainW->Scan().GroupNumber(), -1);
    EXPECT_EQ(label("ComNum").text(), "   ");
}

enum class Input { Mouse, Enter, Space };

class EightPressesTest : public MainWindowTest, public ::testing::WithParamInterface<Input> {
protected:
    // Sends one press in the way the test's parameter selects; Enter and Space go to the focus
    // window, so they press the button only while it has the focus.
    void press() {
        switch (GetParam()) {
        case Input::Mouse:
            click(button());
            break;
        case Input::Enter:
            key(Qt::Key_Return);
            break;
        case Input::Space:
            key(Qt::Key_Space);
            break;
        }
    }
};

TEST_P(EightPressesTest, EachPressShowsTheNextGroup) {
    for (std::size_t i = 0; i < EightPresses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1));
        press();
        // Group numbers start at 0 with the first press and rise by one with each press after it.
        EXPECT_EQ(MainW->Scan().GroupNumber(), int(i));
        expectShows(EightPresses[i]);
    }
    // The finished scan takes no more presses, and the window keeps the focus.
    EXPECT_FALSE(button().hasFocus());
    // Once the button is disabled, the focus is on the window itself, so the next Enter or Space
    // no longer reaches the button.
    EXPECT_EQ(QApplication::focusWidget(), window);
    press();
    EXPECT_EQ(MainW->Scan().GroupNumber(), 7);
    expectShows(EightPresses.back());
}

// Runs the eight-press test once for each input. The lambda names each instance, giving test names
// that end in /Mouse, /Enter or /Space.
INSTANTIATE_TEST_SUITE_P(ByEveryInput, EightPressesTest,
                         ::testing::Values(Input::Mouse, Input::Enter, Input::Space),
                         [](const auto& info) {
                             switch (info.param) {
                             case Input::Mouse:
                                 return "Mouse";
                             case Input::Enter:
                                 return "Enter";
                             case Input::Space:
                                 return "Space";
                             }
                             // Reached only for a value outside the three enumerators.
                             return "";
                         });

TEST_F(MainWindowTest, AClickBesideTheButtonLeavesItTheFocus) {
    const QWidget& client = *label("Label1").parentWidget();
    struct Row {
        const char* where;
        const QWidget& widget;
        QPoint at;
    };
    const Row rows[] = {
        {"the background", client, {20, 150}},
        {"a row label", label("Label2"), label("Label2").rect().center()},
        {"a state label", state(3), state(3).rect().center()},
    };
    // Each row gives two presses, one by Return and one by Space, so the group goes from -1 to 0
    // and 1, then to 2 and 3, then to 4 and 5; the check after the loop therefore reads
    // EightPresses[5].
    int group = -1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        // The click must land on the row's widget itself and not on a child inside it.
        ASSERT_EQ(row.widget.childAt(row.at), nullptr); // nothing else lies there
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space}) {
            // Sent through the window's handle at the point mapped into window coordinates, so Qt
            // routes the click as it would route a click from the system.
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              row.widget.mapTo(window, row.at));
            EXPECT_TRUE(button().hasFocus());
            key(k);
            EXPECT_EQ(MainW->Scan().GroupNumber(), ++group)
                << QKeySequence(k).toString().toStdString();
        }
    }
    expectShows(EightPresses[std::size_t(group)]);
}

// How many pixels of a widget's drawing come close to a colour.
int pixelsNear(QWidget& widget, const QColor& colour) {
    // Grabs the widget as it is drawn now. Each pixel counts when the sum of its red, green and
    // blue distances to the colour is at most 48; for example, (100,100,100) against (120,110,90)
    // gives 20+10+10 = 40 and counts.
    const QImage drawn = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int near = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            near += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                        std::abs(c.blue() - colour.blue()) <=
                    48;
        }
    return near;
}

TEST_F(MainWindowTest, TheFinishedButtonIsDrawnDisabled) {
    // Seven presses reach the last state in which the button is still enabled; the eighth press,
    // below, disables it.
    for (int i = 0; i < 7; ++i)
        click(button());
    const QColor caption = button().palette().color(QPalette::Active, QPalette::ButtonText);
    EXPECT_EQ(caption, rgb(zorvik::clDefault));
    // At least one drawn pixel near the active caption colour shows that the enabled caption is
    // painted in that colour.
    EXPECT_GT(pixelsNear(button(), caption), 0); // the enabled caption, in its colour
    click(button());
    ASSERT_FALSE(button().isEnabled());
    // Once the button is disabled, no pixel comes near the active caption colour, so the caption
    // is drawn in the disabled text colour, which matches the application's default.
    EXPECT_EQ(pixelsNear(button(), caption), 0);
    EXPECT_EQ(button().palette().color(QPalette::Disabled, QPalette::ButtonText),
              QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
}

TEST_F(MainWindowTest, AFastDoubleClickIsTwoPresses) {
    // Both clicks of the pair count as presses, so the group goes from -1 to 1.
    doubleClick(button());
    EXPECT_EQ(MainW->Scan().GroupNumber(), 1);
    expectShows(EightPresses[1]);
}

TEST_F(MainWindowTest, EnterWithAModifierPressesNothing) {
    // Shift+Return and Ctrl+Return must leave the scan at -1.
    key(Qt::Key_Return, Qt::ShiftModifier);
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(MainW->Scan().GroupNumber(), -1);
}

TEST_F(MainWindowTest, MenuStillWorksOnceTheScanIsFinished) {
    // Eight presses by Return finish the scan and disable the button, which leaves the focus on
    // the window.
    for (int i = 0; i < 8; ++i)
        key(Qt::Key_Return);
    ASSERT_FALSE(button().isEnabled());
    auto& file = child<QMenu>(*window, "File1");
    // Alt with the File title's marked letter opens the File menu, and Escape then closes it.
    altLetter("ф");
    ASSERT_TRUE(QTest::qWaitFor([&] { return file.isVisible(); }));
    QTest::keyClick(&file, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !file.isVisible(); }));
}

TEST_F(MainWindowTest, ControlsKeepTheirPlacesWhenTheWindowIsResized) {
    const QRect before = button().geometry();
    const QPoint label1 = label("Label1").pos();
    window->resize(700, 500);
    const QWidget& client = *label("Label1").parentWidget();
    // The wait ends only once the client is wider than its designed 393, which proves the resize
    // has taken effect before the positions are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.width() > 393; })) << client.width();
    EXPECT_EQ(button().geometry(), before);
    EXPECT_EQ(label("Label1").pos(), label1);
}

TEST_F(MainWindowTest, LayoutScalesWithTheDisplayDensity) {
    // The environment variable sets the display density; with it unset, the factor is 1.
    const qreal factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    EXPECT_DOUBLE_EQ(window->devicePixelRatio(), factor);
    // Geometry stays in designed pixels; what is drawn grows with the density.
    EXPECT_EQ(button().geometry(), QRect(64, 192, 250, 25));
    // The grab is in device pixels; with a factor of 2, for example, the 250 by 25 button grabs as
    // 500 by 50.
    EXPECT_EQ(button().grab().size(), QSize(250, 25) * factor);
}

TEST_F(MainWindowTest, WindowCarriesTheApplicationIcon) {
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    // The icon must offer each of the three square sizes, 16, 32 and 48.
    for (int size : {16, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

} // namespace
