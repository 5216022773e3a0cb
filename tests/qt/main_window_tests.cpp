/*
 * Checks the main window as its user meets it, through the shared MainWindowTest fixture. Controls
 * are found by object name and driven by clicks and keys that arrive the way the system delivers
 * them. The tests cover layout and fonts, the menus and their letters, and how the button is drawn
 * once the scan ends. They also cover a double click, the menu after the scan, resizing, display
 * scaling and the window icon. pixelsNear judges colours from a widget's grabbed drawing rather
 * than from its palette, so it sees what is actually painted.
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
    // Label1's parent is the area the controls sit in, so its size leaves out the frame and
    // anything the window adds around it.
    const QWidget& client = *label("Label1").parentWidget();
    EXPECT_EQ(client.size(), QSize(393, 227));
    EXPECT_EQ(window->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Fonts at their designed pixel heights, every label opaque and exactly as wide as its text.
    std::vector<std::pair<std::string, int>> rows = {{"Label1", 19}, {"ComNum", 19}};
    // Label2 to Label9, then KomSt0 to KomSt7, one line per set, all at 11 pixels.
    for (int row = 2; row <= 9; ++row)
        rows.push_back({"Label" + std::to_string(row), 11});
    for (int set = 0; set < 8; ++set)
        rows.push_back({"KomSt" + std::to_string(set), 11});
    for (const auto& [name, pixelHeight] : rows) {
        SCOPED_TRACE(name);
        const QLabel& l = label(name.c_str());
        EXPECT_EQ(l.font().pixelSize(), pixelHeight);
        // A label padded wider than its text fails here, so every label must be sized exactly to
        // what it shows.
        EXPECT_EQ(l.width(), l.fontMetrics().horizontalAdvance(l.text())); // sized to its text
        EXPECT_TRUE(l.autoFillBackground());
    }
    EXPECT_EQ(textColour(label("Label1")), QApplication::palette().color(QPalette::ButtonText));
    EXPECT_EQ(textColour(label("ComNum")), QApplication::palette().color(QPalette::Highlight));

    EXPECT_EQ(button().cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MainWindowTest, MenuOffersExitTheBreakdownTheExerciseAndAboutWithTheirLetters) {
    const auto& bar = child<QMenuBar>(*window, "MainMenu1");
    const auto& file = child<QMenu>(bar, "File1");
    const auto& help = child<QMenu>(bar, "Help1");
    EXPECT_EQ(file.title(), "&Файл");
    EXPECT_EQ(help.title(), "&Помощь");
    ASSERT_EQ(file.actions().size(), 1);
    ASSERT_EQ(help.actions().size(), 3);
    EXPECT_EQ(file.actions()[0]->objectName(), "Exit1");
    EXPECT_EQ(file.actions()[0]->text(), "В&ыход");
    EXPECT_EQ(help.actions()[0]->objectName(), "Breakdown1");
    EXPECT_EQ(help.actions()[0]->text(), "&Разбор группы");
    EXPECT_EQ(help.actions()[1]->objectName(), "Exercise1");
    EXPECT_EQ(help.actions()[1]->text(), "&Проверь себя...");
    EXPECT_EQ(help.actions()[2]->objectName(), "About1");
    EXPECT_EQ(help.actions()[2]->text(), "&О программе...");
}

// How many pixels of a widget's drawing come close to a colour.
int pixelsNear(QWidget& widget, const QColor& colour) {
    const QImage drawn = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int near = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            // The three channel differences are summed and the result compared, and the bool adds
            // 0 or 1. From black, (20, 20, 8) sums to 48 and counts, while (20, 20, 9) sums to 49
            // and does not.
            near += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                        std::abs(c.blue() - colour.blue()) <=
                    48;
        }
    return near;
}

TEST_F(MainWindowTest, TheFinishedButtonIsDrawnDisabled) {
    // Seven presses leave the scan one short of its end, so the button is still enabled. The
    // eighth press below disables it.
    for (int i = 0; i < 7; ++i)
        click(button());
    const QColor caption = button().palette().color(QPalette::Active, QPalette::ButtonText);
    EXPECT_EQ(caption, QColor(0, 0, 0));         // black, as the window font is
    EXPECT_GT(pixelsNear(button(), caption), 0); // the enabled caption, in its colour
    click(button());
    ASSERT_FALSE(button().isEnabled());
    // Once disabled, no pixel comes near black, because the caption is drawn in the disabled text
    // colour instead.
    EXPECT_EQ(pixelsNear(button(), caption), 0);
    EXPECT_EQ(button().palette().color(QPalette::Disabled, QPalette::ButtonText),
              QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
}

TEST_F(MainWindowTest, AFastDoubleClickIsTwoPresses) {
    // Both clicks of the double click must count, taking the group from -1 through 0 to 1.
    doubleClick(button());
    EXPECT_EQ(MainW->Scan().GroupNumber(), 1);
    expectShows(EightPresses[1]);
}

TEST_F(MainWindowTest, MenuStillWorksOnceTheScanIsFinished) {
    // Eight presses by keyboard finish the scan just as eight clicks do. The menu must still open
    // by its letter afterwards.
    for (int i = 0; i < 8; ++i)
        key(Qt::Key_Return);
    ASSERT_FALSE(button().isEnabled());
    auto& file = child<QMenu>(*window, "File1");
    // The letter is the one after & in File1's title.
    altLetter("ф");
    // qWaitFor keeps processing events until the condition holds or its timeout passes. This lets
    // the menu's asynchronous showing complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return file.isVisible(); }));
    QTest::keyClick(&file, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !file.isVisible(); }));
}

TEST_F(MainWindowTest, ControlsKeepTheirPlacesWhenTheWindowIsResized) {
    const QRect before = button().geometry();
    const QPoint label1 = label("Label1").pos();
    window->resize(700, 500);
    const QWidget& client = *label("Label1").parentWidget();
    // A resize can take effect only after events are processed, so the test waits until the client
    // is wider than its designed 393 before comparing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.width() > 393; })) << client.width();
    EXPECT_EQ(button().geometry(), before);
    EXPECT_EQ(label("Label1").pos(), label1);
}

TEST_F(MainWindowTest, LayoutScalesWithTheDisplayDensity) {
    // With no QT_SCALE_FACTOR set, the expected ratio is 1.
    const qreal factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    EXPECT_DOUBLE_EQ(window->devicePixelRatio(), factor);
    // Geometry stays in designed pixels; what is drawn grows with the density.
    EXPECT_EQ(button().geometry(), QRect(64, 192, 250, 25));
    // grab returns device pixels. At a factor of 2, the 250 by 25 button grabs as 500 by 50.
    EXPECT_EQ(button().grab().size(), QSize(250, 25) * factor);
}

TEST_F(MainWindowTest, WindowCarriesTheApplicationIcon) {
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    // These are the three square sizes that the icon file is checked to hold.
    for (int size : {16, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

} // namespace
