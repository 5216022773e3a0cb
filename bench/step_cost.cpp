// The work of one press of the button and of one showing of the About dialog, for
// callgrind to count: run under `valgrind --tool=callgrind --toggle-collect=measured*`.
//
//   step_cost presses|about

#include "About.h"
#include "Application.h"
#include "MainWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <cstring>

extern "C" [[gnu::noinline]] void measuredPress(QPushButton& button) {
    button.click();
}

// Shows the About dialog and closes it once it has been shown and painted.
void showAbout() {
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("TAboutBox") && w->isVisible())
                w->close();
    });
    ShowAboutBox();
}

extern "C" [[gnu::noinline]] void measuredAbout() {
    showAbout();
}

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::TApplication application;
    application.CreateForm(MainW);
    MainW->Show();
    QApplication::processEvents();
    auto* button = QApplication::activeWindow()->findChild<QPushButton*>("NextButton");
    if (std::strcmp(argv[1], "presses") == 0) {
        for (int press = 0; press < 8; ++press) {
            measuredPress(*button);
            QApplication::processEvents(); // repaints, not counted
        }
    } else {
        showAbout(); // the first showing pays for fonts and caches; it is not counted
        for (int showing = 0; showing < 10; ++showing)
            measuredAbout();
    }
}
