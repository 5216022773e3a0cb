#include "UiTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace uitest {

namespace {
forms::TApplication* application = nullptr;
}

forms::TApplication& app() {
    return *application;
}

QWidget* findWindow(const char* className) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(className) && window->isVisible())
            return window;
    return nullptr;
}

QColor rgb(zorvik::TColor colour) {
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

namespace {
QPoint centreInWindow(const QWidget& widget) {
    return widget.mapTo(widget.window(), widget.rect().center());
}
} // namespace

void click(const QWidget& widget) {
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {}, centreInWindow(widget));
}

void doubleClick(const QWidget& widget) {
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {}, centreInWindow(widget));
}

void altLetter(const QString& letter) {
    const auto key = Qt::Key(letter.toUpper().at(0).unicode());
    QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), key, letter, Qt::AltModifier);
}

std::vector<BoxSeen> answeringBoxes(const std::function<void()>& action) {
    std::vector<BoxSeen> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.push_back({box->windowTitle(), box->text(), box->textFormat(), box->icon(),
                        box->standardButtons()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            click(*ok);
        else
            box->close();
    });
    poll.start();
    action();
    // The box shows in the event loop, and is answered there.
    EXPECT_TRUE(QTest::qWaitFor([&seen] {
        const auto widgets = QApplication::topLevelWidgets();
        return !seen.empty() && std::none_of(widgets.begin(), widgets.end(), [](QWidget* w) {
            return qobject_cast<QMessageBox*>(w) != nullptr;
        });
    })) << "no box came and went";
    return seen;
}

} // namespace uitest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests run without a screen unless told which platform to use.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    forms::TApplication application;
    uitest::application = &application;
    const int failed = RUN_ALL_TESTS();
    // A filter that matches no test would otherwise pass, having checked nothing.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter \"%s\".\n",
                     GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    return failed;
}
