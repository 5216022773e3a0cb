#include "Application.h"
#include "Identity.h"
#include "MainWindow.h"

int main() {
    forms::TApplication application({zorvik::identity::Version});
    return application.Execute([](forms::TApplication& app) { app.CreateForm(MainW); });
}
