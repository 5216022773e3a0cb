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

void ShowAboutBox() {
    const forms::OwnedForm<TAboutBox> box(forms::Application());
    box->ShowModal();
}
