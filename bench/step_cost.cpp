// The work of one press of the button and of one showing of the About dialog, for
// callgrind to count: run under `valgrind --tool=callgrind --toggle-collect=measured*`.
//
//   step_cost presses|about

#include "About.h"
#include "Application.h"
#include "MainWindow.h"

#include <QApplication>
#include <QPushButton>
#include <cstdlib>
#include <cstring>

extern "C" [[gnu::noinline]] void measuredPress(QPushButton& button) {
    button.click();
}

QWidget* aboutBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TAboutBox"))
            return w;
    return nullptr;
}

// Shows the About dialog, closes it before the event loop turns (as the nested loop's first timer
// did, before the dialog's paint), and runs the loop until the dialog has been freed.
void showAbout() {
    ShowAboutBox();
    if (QWidget* box = aboutBox())
        box->close();
    while (aboutBox())
        QApplication::processEvents();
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
