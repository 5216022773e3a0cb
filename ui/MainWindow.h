#pragma once

// The main window: shows the group being scanned and the state of each of its sets, and
// steps the scan on each press of its button. The scan itself decides what is shown.

#include "Form.h"
#include "LineDisplay.h"
#include "ScanSequencer.h"

#include <array>

class TMainW : public forms::TForm, private zorvik::LineDisplay {
public:
    explicit TMainW(forms::TApplication& owner);

    const zorvik::ScanSequencer& Scan() const { return m_scan; }

private:
    void Bind(forms::Binder& binder) override;

    void NextButtonClick();
    void Exit1Click();
    void Breakdown1Click();
    void Exercise1Click();
    void About1Click();

    void ShowGroupNumber(std::string_view text) override;
    void SetButtonCaption(std::string_view text) override;
    void DisableButton() override;
    void showSetState(int set, zorvik::TColor colour, std::string_view text) override;

    forms::TLabel* ComNum = nullptr;
    std::array<forms::TLabel*, zorvik::SetsPerGroup> KomSt{};
    forms::TButton* NextButton = nullptr;

    zorvik::ScanSequencer m_scan{*this};
};

// The one main window, set as soon as it exists.
extern TMainW* MainW;
