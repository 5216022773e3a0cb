#include "Application.h"
#include "MainWindow.h"
#include "ProgramIdentity.h"

int main() {
    forms::TApplication application({zorvik::identity::Version});
    return application.Execute([](forms::TApplication& app) { app.CreateForm(MainW); });
}
