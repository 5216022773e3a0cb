/*
 * Connects the main window's layout to its scan. The Next button steps m_scan, and the scan then
 * redraws the window through the LineDisplay overrides below: the group number, the button, and
 * each set's label and colour. The menu handlers open the breakdown, the exercise or the about
 * box, or close the window.
 */
#include "MainWindow.h"

#include "About.h"
#include "Application.h"
#include "Breakdown.h"
#include "Exercise.h"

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
    binder.Handler("Breakdown1Click", [this] { Breakdown1Click(); });
    binder.Handler("Exercise1Click", [this] { Exercise1Click(); });
    binder.Handler("About1Click", [this] { About1Click(); });
}

// The breakdown, where it is open, follows the scan in the same step.
void TMainW::NextButtonClick() {
    // Step redraws this window through the overrides, and only then is the breakdown given the new
    // group number.
    m_scan.Step();
    if (BreakdownW)
        BreakdownW->ShowGroup(m_scan.GroupNumber());
}

void TMainW::Exit1Click() {
    Close();
}

void TMainW::Breakdown1Click() {
    // Before the first step the group number is -1, so the breakdown shows no group.
    ShowBreakdown(m_scan.GroupNumber());
}

void TMainW::Exercise1Click() {
    ShowExercise();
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
    // std::array indexing is unchecked, so set must lie in 0 to SetsPerGroup - 1.
    KomSt[set]->SetCaption(text);
    KomSt[set]->SetFontColour(colour);
}
