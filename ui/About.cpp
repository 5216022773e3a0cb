#include "About.h"

#include "Application.h"

TAboutBox::TAboutBox(forms::TApplication& owner)
    : TForm(owner, "TAboutBox") {}

void TAboutBox::Bind(forms::Binder& binder) {
    binder.Handler("OKButtonClick", [this] { OKButtonClick(); });
}

void TAboutBox::OKButtonClick() {
    Close();
}

// Nothing follows its closing; the dialog's modal result is not used.
void ShowAboutBox() {
    forms::Application().ShowModalForm<TAboutBox>(nullptr);
}
