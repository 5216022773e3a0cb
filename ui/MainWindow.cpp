#include "MainWindow.h"

#include "About.h"

#include <string>

TMainW* MainW = nullptr;

TMainW::TMainW(forms::TApplication& owner)
    : TForm(owner, "TMainW") {}

void TMainW::Bind(forms::Binder& binder) {
    binder.Bind("ComNum", ComNum);
    for (int set = 0; set < zorvik::SetsPerGroup; ++set)
        binder.Bind("KomSt" + std::to_string(set), KomSt[set]);
    binder.Bind("NextButton", NextButton);
    binder.Handler("NextButtonClick", [this] { NextButtonClick(); });
    binder.Handler("Exit1Click", [this] { Exit1Click(); });
    binder.Handler("About1Click", [this] { About1Click(); });
}

void TMainW::NextButtonClick() {
    m_scan.Step();
}

void TMainW::Exit1Click() {
    Close();
}

void TMainW::About1Click() {
    ShowAboutBox();
}

void TMainW::ShowGroupNumber(std::string_view text) {
    ComNum->SetCaption(text);
}

void TMainW::SetButtonCaption(std::string_view text) {
    NextButton->SetCaption(text);
}

void TMainW::DisableButton() {
    NextButton->SetEnabled(false);
}

void TMainW::showSetState(int set, zorvik::TColor colour, std::string_view text) {
    KomSt[set]->SetCaption(text);
    KomSt[set]->SetFontColour(colour);
}
