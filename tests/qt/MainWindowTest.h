#pragma once

// A fresh main window for every test, shown and active as after start-up, with the ways a
// user reaches its controls.

#include "EightPresses.h"
#include "MainWindow.h"
#include "UiTest.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace uitest {

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app().CreateForm(MainW);
        MainW->Show();
        window = findWindow("TMainW");
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        app().Release(*MainW);
        MainW = nullptr;
    }

    QLabel& label(const char* name) const { return child<QLabel>(*window, name); }
    QLabel& state(int set) const { return label(("KomSt" + std::to_string(set)).c_str()); }
    QPushButton& button() const { return child<QPushButton>(*window, "NextButton"); }
    QColor textColour(const QWidget& w) const { return w.palette().color(QPalette::WindowText); }

    // Keys go to the focus window as the system delivers them, so focus decides who gets them.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QGuiApplication::focusWindow(), k, modifiers);
    }

    void expectShows(const zorvik::expected::Press& want) const {
        EXPECT_EQ(label("ComNum").text(), want.groupNumber);
        EXPECT_EQ(button().text(), qs(want.caption));
        EXPECT_EQ(button().isEnabled(), want.enabled);
        const auto sets = zorvik::expected::setsAfter(want);
        for (int set = 0; set < 8; ++set) {
            SCOPED_TRACE("set " + std::to_string(set));
            EXPECT_EQ(state(set).text(), qs(sets[set].text));
            EXPECT_EQ(textColour(state(set)), rgb(sets[set].colour));
        }
    }

    // Opens the About dialog from the Help menu, as a user does, and runs `inside` once it is
    // active; returns when the dialog has closed, which `inside` must bring about.
    void withAboutBox(const std::function<void(QWidget&)>& inside) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        altLetter("п");
        QMenu& help = child<QMenu>(*window, "Help1");
        ASSERT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }));
        QTest::sendKeyEvent(QTest::Click, &help, Qt::Key(0x041E), QString::fromUtf8("о"),
                            Qt::NoModifier);
        QWidget* box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&box] {
            box = findWindow("TAboutBox");
            return box && box->isActiveWindow();
        })) << "the About dialog never opened";
        inside(*box);
        EXPECT_TRUE(QTest::qWaitFor([] { return findWindow("TAboutBox") == nullptr; }))
            << "the About dialog stays";
    }

    QWidget* window = nullptr;
};

} // namespace uitest
