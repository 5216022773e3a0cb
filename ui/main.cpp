/*
 * Runs the program under its version, creating the main window into MainW at start.
 */
#include "Application.h"
#include "MainWindow.h"
#include "ProgramIdentity.h"

int main() {
    return forms::RunProgram({zorvik::identity::Version},
                             [](forms::TApplication& app) { app.CreateForm(MainW); });
}
