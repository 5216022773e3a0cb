#pragma once

// The About dialog: what the program is for. Shown modally from the Help menu, created for
// each showing and freed once it has closed.

#include "Form.h"

class TAboutBox : public forms::TForm {
public:
    explicit TAboutBox(forms::TApplication& owner);

private:
    void Bind(forms::Binder& binder) override;
    void OKButtonClick();
};

void ShowAboutBox();
