#pragma once

// What the scan needs of a screen: a state line per set, the group number, and the one button.
// It says nothing of how they are drawn; the main window implements it.

#include "Colour.h"
#include "ScanTables.h"

#include <string_view>

namespace zorvik {

class LineDisplay {
public:
    virtual ~LineDisplay() = default;

    // Shows text in the state line of a set, then gives that line the colour.
    // A set index outside 0 to 7 changes nothing.
    void SetKomSt(int set, TColor colour, std::string_view text) {
        if (set >= 0 && set < SetsPerGroup)
            showSetState(set, colour, text);
    }

    virtual void ShowGroupNumber(std::string_view text) = 0;
    virtual void SetButtonCaption(std::string_view text) = 0;
    virtual void DisableButton() = 0;

protected:
    // Called with 0 <= set < SetsPerGroup only.
    virtual void showSetState(int set, TColor colour, std::string_view text) = 0;
};

} // namespace zorvik
