#include "Application.h"
#include "MainWindow.h"

int main() {
    forms::TApplication application;
    return application.Execute([](forms::TApplication& app) { app.CreateForm(MainW); });
}
