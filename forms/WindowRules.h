#pragma once

// How windows behave, the same on every platform: a backend measures text and frames and moves
// native things, and these rules say where they go.

#include "Layout.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms::rules {

// A frame of the given size centred on the screen, never beyond the screen's top left corner:
// one larger than the screen hangs off its right and bottom edges.
layout::Rect CentredFrame(const layout::Rect& screen, int width, int height);
// A frame at its designed place on a screen that shows windows whole where it can, as a page
// does: where the place leaves it cut off at the screen's right edge, its left edge goes to the
// screen's left and its top stays as designed.
layout::Rect DesignedInView(const layout::Rect& screen, const layout::Rect& designed);
// A frame of the given size beside the main window's: to the right of it, tops level and `gap`
// apart, where it lies on the screen there; else to its left. Where neither side has room, below
// the main window's frame, lefts level and `gap` apart, where it lies on the screen there; else
// above it; else centred on the screen. Never beyond the screen's top left corner. A place where
// it would overlap one of the frames `taken` (other windows standing beside the main one) is not
// free: it goes to the next on the same rule.
layout::Rect BesideFrame(const layout::Rect& screen, const layout::Rect& main, int width,
                         int height, std::span<const layout::Rect> taken = {}, int gap = 8);

// A label's size once fitted to its text as measured: on one line, or broken within the label's
// width where it wraps its words. A wrapping label keeps its width unless a word is wider.
struct Size {
    int width = 0;
    int height = 0;
};
Size FittedLabel(bool wordWrap, int width, Size text);

// A control's bounds once its parent has a new size: left and top stay, and an edge anchored to
// the parent's keeps the gap it had to it as laid out. Never less than nothing.
struct Gaps {
    int right = 0;
    int bottom = 0;
};
Gaps GapsOf(const layout::Rect& bounds, Size parent);
layout::Rect Anchored(const layout::Control& control, layout::Rect bounds, Gaps gaps, Size parent);
// A label's bounds where its anchors put it, given its text's size as measured within their
// width: its left and top edges stay, and it takes the size FittedLabel gives it, but where its
// height is anchored to the parent's bottom edge, which keeps its height.
layout::Rect FittedBounds(const layout::Control& control, const layout::Rect& anchored, Size text);

// The controls that take the keyboard's focus, in the tab order: the layout's buttons, edit
// fields and bit cells. The first has the focus when the window opens.
std::vector<const layout::Control*> FocusOrder(const layout::Form& form);

enum class StopKind { Button, Edit, Cell };
// A bit cell's place in its grid, column 0 the leftmost.
struct GridPlace {
    int row = 0;
    int column = 0;
    bool operator==(const GridPlace&) const = default;
};

// One of those controls as the window has it now.
struct FocusStop {
    bool enabled = true;
    bool visible = true;
    bool isDefault = false; // a button that is the window's default one now
    bool isCancel = false;  // the layout's cancel button
    StopKind kind = StopKind::Button;
    GridPlace place{}; // a cell's
};

// A stop of the layout, enabled, visible and default as its window has it now.
FocusStop StopOf(const layout::Control& stop, bool enabled, bool visible, bool isDefault);

// The button that plain Enter is for, and that wears the default frame where the platform draws
// one: the focused one where a button is focused, else the window's default one that is visible
// (the first, should there be more).
std::optional<std::size_t> EnterButton(std::span<const FocusStop> stops,
                                       std::optional<std::size_t> focused);
// Where the focus goes as the window is shown or activated again: back to the stop that held it
// while that is enabled and visible, else to the first stop that is; none, the window itself,
// where no stop is.
std::optional<std::size_t> FocusOnActivation(std::span<const FocusStop> stops,
                                             std::optional<std::size_t> held);
// Where the focus and the default frame are as a window is first shown, none of its buttons
// disabled yet: the stops of its focus order that hold them, none where it has no buttons.
struct FirstStops {
    std::optional<std::size_t> focused;
    std::optional<std::size_t> framed;
    bool operator==(const FirstStops&) const = default;
};
FirstStops FirstShown(const layout::Form& form);
// The next stop in the tab order after the focused one (before it, backwards) that is enabled and
// visible, round the end; from the start (the end) where none is focused.
std::optional<std::size_t> NextFocus(std::span<const FocusStop> stops,
                                     std::optional<std::size_t> focused, bool backwards);

// A window as the activation may pass to it.
struct Activatable {
    bool shown = false;
    bool enabled = false;
};
// The window that takes the activation as the active one hides, where no window manager hands it
// on (a page has none): of the others, in the order they were last activated, the latest that
// shows and takes input; none where none does.
std::optional<std::size_t> NextActive(std::span<const Activatable> byActivation);

// A key as it reaches a window, before its focused control sees it. Digit0 and Digit1 are the
// keys that type "0" and "1", of the main block or the numeric pad.
enum class Key { Enter, Space, Tab, Escape, Left, Right, Up, Down, Digit0, Digit1, Other };
struct KeyStroke {
    Key key = Key::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false; // the Windows or Super key
};

// What the window does with it: presses a stop's button now, or moves the focus to a stop; and
// whether the key is spent, or goes on as the platform has it (which, for Space on the focused
// button, is the press: the button shows itself down while the key is, and is pressed as it is
// let go).
// A cell's keys set the focused cell: to 1 where `set` holds true, to 0 where false.
struct KeyAnswer {
    std::optional<std::size_t> press;
    std::optional<std::size_t> focus;
    bool spent = true;
    std::optional<bool> set = std::nullopt;
    bool operator==(const KeyAnswer&) const = default;
};
// Plain Enter presses the button it is for where that is enabled; Enter with a modifier presses
// nothing. Plain Esc presses the window's cancel button (the first, should there be more) where
// it is enabled, and is the platform's elsewhere. Space is the focused stop's alone (a button's
// or a cell's press, a space typed in an edit), and does nothing where none has the focus. Tab
// and Shift+Tab move the focus, from a cell past the other cells (the grid is one stop to Tab),
// leaving Tab with Ctrl or Alt to the platform. In an edit field
// the arrows and the digits are the platform's; on a cell the plain arrows move the focus to the
// enabled, visible cell beside it in the grid (none there: nothing), and plain 0 and 1 set it (the
// answer naming it, so that followed after a key that moved the focus on, it still sets that cell);
// on a button, or with no stop focused, the plain arrows do nothing. Every other key, and those
// with a modifier, are the platform's.
KeyAnswer AnswerKey(const KeyStroke& key, std::span<const FocusStop> stops,
                    std::optional<std::size_t> focused);

// The faces that stand in for a layout's face where this machine lacks it, or it lacks a glyph of
// a text, in order of preference: metrically close to the faces the layouts were drawn with, and
// with Cyrillic letters. After them comes the platform's own face.
inline constexpr std::array<std::string_view, 4> StandInFaces{"Microsoft Sans Serif",
                                                              "Liberation Sans", "Arimo", "Arial"};

// Whether this machine has the face with a glyph for every character of the text, as the
// platform says.
using FaceCovers = std::function<bool(std::string_view face, std::string_view text)>;
// The first of the layout's face and the stand-ins that covers the text; empty where none does,
// for the platform's own face.
std::string FaceFor(std::string_view face, std::string_view text, const FaceCovers& covers);

} // namespace forms::rules
