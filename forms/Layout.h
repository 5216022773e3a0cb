#pragma once

// A form's layout as plain data: what the layout reader makes of a built-in layout, and what a
// backend builds its window from. Fonts and colours are already resolved here: a control that
// names no font or colour of its own holds its parent's. Knows nothing of any window system.

#include "Colour.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms::layout {

enum class Charset { Default, Russian };

struct Font {
    std::string name;
    int height = 0; // in pixels at 96 dots per inch; 0 keeps the platform's size
    zorvik::TColor colour = zorvik::clWindowText;
    Charset charset = Charset::Default;
};

// Edit: a field of one line of text the user types. BitCell: a focus stop that shows "0" or "1"
// and takes a click, Space and the keys 0 and 1, one of a grid that the arrows walk.
enum class ControlClass { Label, Button, Panel, Image, Edit, BitCell };

// The classes of control a layout may name: the one place their names stand.
inline constexpr std::array<std::pair<std::string_view, ControlClass>, 6> ControlClasses{{
    {"TLabel", ControlClass::Label},
    {"TButton", ControlClass::Button},
    {"TPanel", ControlClass::Panel},
    {"TImage", ControlClass::Image},
    {"TEdit", ControlClass::Edit},
    {"TBitCell", ControlClass::BitCell},
}};

constexpr std::optional<ControlClass> ControlClassNamed(std::string_view name) {
    for (const auto& [className, kind] : ControlClasses)
        if (className == name)
            return kind;
    return std::nullopt;
}

constexpr std::string_view ClassName(ControlClass kind) {
    for (const auto& [className, each] : ControlClasses)
        if (each == kind)
            return className;
    return {};
}
enum class Bevel { None, Raised, Lowered };
enum class Cursor { Default, HandPoint };

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct Control {
    ControlClass kind = ControlClass::Label;
    std::string name;
    std::string where; // names the control in error messages
    Rect bounds;
    // Left and top always keep their distance from the parent's edges; these keep the
    // right or bottom edge's.
    bool anchorRight = false;
    bool anchorBottom = false;
    Font font;
    zorvik::TColor colour = zorvik::clBtnFace;
    std::string caption;             // an edit's: the text it holds as it is built
    bool visible = true;             // hidden as built where false; the form shows it later
    bool wordWrap = false;           // labels
    bool live = false;               // labels: screen readers hear each new caption at once
    Cursor cursor = Cursor::Default; // buttons
    bool isDefault = false;          // buttons: Enter presses it
    bool isCancel = false;           // buttons: Esc presses it
    int modalResult = 0;             // buttons: closes a modal form with it
    std::string onClick;             // buttons: the handler's name, or empty
    Bevel bevelOuter = Bevel::None;  // panels
    Bevel bevelInner = Bevel::None;  // panels
    std::string picture;             // images: the built-in picture's file name
    bool stretch = false;            // images
    std::string hint;                // images: what screen readers name the picture
    // Panels: read by screen readers as one line, the hint the program gives it, in place of
    // what it holds.
    bool readAsOneLine = false;
    int maxLength = 0;             // edits: the characters it takes at most; 0, any number
    int gridRow = 0;               // bit cells: the row and column of the grid the arrows walk
    int gridColumn = 0;            //   (column 0 the leftmost)
    std::vector<int> tabPath;      // buttons, panels, edits, cells: place in the tab order
    std::vector<Control> controls; // panels: what they hold
};

struct MenuItem {
    std::string name;
    std::string where;
    std::string caption; // '&' marks the letter that chooses it
    std::string onClick;
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<MenuItem> items;
};

enum class BorderStyle { Sizeable, Dialog };
enum class Position { Designed, ScreenCenter, BesideMainForm };

struct Form {
    std::string className;
    std::string caption;
    int left = 0; // where a designed position puts the window's frame
    int top = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    BorderStyle borderStyle = BorderStyle::Sizeable;
    bool systemMenu = false; // with the close box
    bool minimizeBox = false;
    bool maximizeBox = false;
    Position position = Position::Designed;
    zorvik::TColor colour = zorvik::clBtnFace;
    Font font;
    std::string icon; // a built-in icon's name, or empty
    std::string menuBarName;
    std::vector<Menu> menus;
    std::vector<Control> controls;
};

// The form's buttons and panels in their tab order, panels' contents within their panel's place.
std::vector<const Control*> TabOrder(const Form& form);

// Calls visit for every control of the form, a panel before what it holds.
template <class Visit> void ForEachControl(const std::vector<Control>& controls, Visit&& visit) {
    for (const Control& control : controls) {
        visit(control);
        ForEachControl(control.controls, visit);
    }
}

} // namespace forms::layout
