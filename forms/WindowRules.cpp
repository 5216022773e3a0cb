/*
 * Rules for a form's window that hold the same on every backend: where a frame goes on the screen,
 * how anchors and text size set a control's bounds, and which controls take the focus and in what
 * order. They also decide what Enter, Esc, Tab, the arrows and the digits do, and which font face
 * draws a text. Nothing here touches a window: callers pass in stops, bounds and sizes and act on
 * the answers. Focus stops are indexed in FocusOrder's order, and an index passed in that is out
 * of range counts as none.
 */
#include "WindowRules.h"

#include <algorithm>

namespace forms::rules {

layout::Rect CentredFrame(const layout::Rect& screen, int width, int height) {
    // Negative room is clamped to 0, so a frame wider than the screen sits at its left edge. On a
    // screen at left 0 that is 1000 wide, a width of 800 goes to 100 and a width of 1200 goes to
    // 0.
    return {screen.left + std::max(0, (screen.width - width) / 2),
            screen.top + std::max(0, (screen.height - height) / 2), width, height};
}

layout::Rect DesignedInView(const layout::Rect& screen, const layout::Rect& designed) {
    // Only a frame that overruns the right edge moves, to the screen's left; its top and size are
    // kept.
    if (designed.left + designed.width <= screen.left + screen.width)
        return designed;
    return {screen.left, designed.top, designed.width, designed.height};
}

layout::Rect BesideFrame(const layout::Rect& screen, const layout::Rect& main, int width,
                         int height, std::span<const layout::Rect> taken, int gap) {
    // Half-open bounds, so frames that only touch at an edge do not overlap.
    const auto overlaps = [&](int left, int top, const layout::Rect& other) {
        return left < other.left + other.width && other.left < left + width &&
               top < other.top + other.height && other.top < top + height;
    };
    const auto lies = [&](int left, int top) {
        return left >= screen.left && left + width <= screen.left + screen.width &&
               top >= screen.top && top + height <= screen.top + screen.height &&
               std::none_of(taken.begin(), taken.end(),
                            [&](const layout::Rect& other) { return overlaps(left, top, other); });
    };
    // Tops level, or lefts level, as far as the screen's edge lets them be.
    const int levelTop = std::max(screen.top, main.top);
    // Right of main first, then left of it; each candidate must lie wholly on the screen and miss
    // every taken frame.
    for (const int left : {main.left + main.width + gap, main.left - gap - width})
        if (lies(left, levelTop))
            return {left, levelTop, width, height};
    const int levelLeft = std::max(screen.left, main.left);
    // Below main, then above it. Where all four candidates fail, the frame is centred on the
    // screen, whatever it overlaps.
    for (const int top : {main.top + main.height + gap, main.top - gap - height})
        if (lies(levelLeft, top))
            return {levelLeft, top, width, height};
    return CentredFrame(screen, width, height);
}

Size FittedLabel(bool wordWrap, int width, Size text) {
    // A wrapping label keeps at least its anchored width, so a width of 120 with text of 80 by 30
    // gives 120 by 30. A label that does not wrap takes the text's size.
    return wordWrap ? Size{std::max(width, text.width), text.height} : text;
}

Gaps GapsOf(const layout::Rect& bounds, Size parent) {
    // Only the right and bottom gaps are kept. Bounds of 10, 10, 50, 20 in a 200 by 100 parent
    // give gaps of 140 and 70.
    return {parent.width - (bounds.left + bounds.width),
            parent.height - (bounds.top + bounds.height)};
}

layout::Rect Anchored(const layout::Control& control, layout::Rect bounds, Gaps gaps, Size parent) {
    // A right-anchored control stretches so its right gap stays the same: with a gap of 140 and a
    // left of 10, a parent 300 wide gives a width of 150. The size is clamped at 0 where the
    // parent shrinks below left plus gap.
    if (control.anchorRight)
        bounds.width = std::max(0, parent.width - gaps.right - bounds.left);
    if (control.anchorBottom)
        bounds.height = std::max(0, parent.height - gaps.bottom - bounds.top);
    return bounds;
}

layout::Rect FittedBounds(const layout::Control& control, const layout::Rect& anchored, Size text) {
    const Size fitted = FittedLabel(control.wordWrap, anchored.width, text);
    // The height comes from the text unless the control is anchored at the bottom, which keeps the
    // stretched height.
    return {anchored.left, anchored.top, fitted.width,
            control.anchorBottom ? anchored.height : fitted.height};
}

namespace {

// What kind of stop the control is; none for one that takes no focus.
std::optional<StopKind> kindOf(const layout::Control& c) {
    switch (c.kind) {
    case layout::ControlClass::Button:
        return StopKind::Button;
    case layout::ControlClass::Edit:
        return StopKind::Edit;
    case layout::ControlClass::BitCell:
        return StopKind::Cell;
    case layout::ControlClass::Label:
    case layout::ControlClass::Panel:
    case layout::ControlClass::Image:
        break;
    }
    return std::nullopt;
}

} // namespace

std::vector<const layout::Control*> FocusOrder(const layout::Form& form) {
    std::vector<const layout::Control*> order = layout::TabOrder(form);
    // Labels, panels and images drop out; buttons, edits and cells keep their TabOrder order.
    std::erase_if(order, [](const layout::Control* c) { return !kindOf(*c); });
    return order;
}

// Where kindOf gives no kind, the stop falls back to Button.
FocusStop StopOf(const layout::Control& stop, bool enabled, bool visible, bool isDefault) {
    return {enabled,
            visible,
            isDefault,
            stop.isCancel,
            kindOf(stop).value_or(StopKind::Button),
            {stop.gridRow, stop.gridColumn}};
}

std::optional<std::size_t> EnterButton(std::span<const FocusStop> stops,
                                       std::optional<std::size_t> focused) {
    // A focused button is Enter's target even where it is not the default. Otherwise the target is
    // the first visible default button, even a disabled one, which AnswerKey then turns down.
    if (focused && *focused < stops.size() && stops[*focused].kind == StopKind::Button)
        return focused;
    const auto found = std::find_if(stops.begin(), stops.end(), [](const FocusStop& s) {
        return s.kind == StopKind::Button && s.isDefault && s.visible;
    });
    if (found == stops.end())
        return std::nullopt;
    return std::size_t(found - stops.begin());
}

std::optional<std::size_t> FocusOnActivation(std::span<const FocusStop> stops,
                                             std::optional<std::size_t> held) {
    // The held stop keeps the focus while it can still take it; otherwise the first stop that can,
    // counted from the start.
    if (held && *held < stops.size() && stops[*held].enabled && stops[*held].visible)
        return held;
    return NextFocus(stops, std::nullopt, false);
}

FirstStops FirstShown(const layout::Form& form) {
    std::vector<FocusStop> stops;
    // Every stop counts as enabled here; only the layout's visibility and default flags decide.
    for (const layout::Control* c : FocusOrder(form))
        stops.push_back(StopOf(*c, true, c->visible, c->isDefault));
    const auto focused = FocusOnActivation(stops, std::nullopt);
    return {focused, EnterButton(stops, focused)};
}

std::optional<std::size_t> NextFocus(std::span<const FocusStop> stops,
                                     std::optional<std::size_t> focused, bool backwards) {
    const std::size_t count = stops.size();
    // Where none is focused, the walk starts just outside the end it goes from.
    std::size_t at = focused && *focused < count ? *focused : backwards ? 0 : count - 1;
    for (std::size_t tried = 0; tried < count; ++tried) {
        // Each stop is tried once, with the focused one last, so a lone focusable stop finds
        // itself.
        at = backwards ? (at + count - 1) % count : (at + 1) % count;
        if (stops[at].enabled && stops[at].visible)
            return at;
    }
    return std::nullopt;
}

std::optional<std::size_t> NextActive(std::span<const Activatable> byActivation) {
    // The walk runs from the end, so the last window in activation order that is shown and enabled
    // wins.
    for (std::size_t at = byActivation.size(); at > 0; --at)
        if (byActivation[at - 1].shown && byActivation[at - 1].enabled)
            return at - 1;
    return std::nullopt;
}

namespace {

// The cell next to the one at `from` in the arrow's direction that takes the focus, if any.
std::optional<std::size_t> CellBeside(std::span<const FocusStop> stops, std::size_t from,
                                      Key arrow) {
    // Left and Right change the column and Up and Down the row. A gap, or a disabled or hidden
    // cell, stops the move; nothing is skipped over.
    GridPlace to = stops[from].place;
    to.column += arrow == Key::Left ? -1 : arrow == Key::Right ? 1 : 0;
    to.row += arrow == Key::Up ? -1 : arrow == Key::Down ? 1 : 0;
    const auto found = std::find_if(stops.begin(), stops.end(), [&to](const FocusStop& s) {
        return s.kind == StopKind::Cell && s.place == to && s.enabled && s.visible;
    });
    if (found == stops.end())
        return std::nullopt;
    return std::size_t(found - stops.begin());
}

} // namespace

KeyAnswer AnswerKey(const KeyStroke& key, std::span<const FocusStop> stops,
                    std::optional<std::size_t> focused) {
    constexpr KeyAnswer platforms{std::nullopt, std::nullopt, false};
    // An out-of-range focus is treated as none.
    if (focused && *focused >= stops.size())
        focused.reset();
    switch (key.key) {
    case Key::Enter: {
        // A modified Enter gets the empty answer, whereas a modified Escape goes to the platform.
        if (key.shift || key.control || key.alt || key.meta)
            return {};
        const auto button = EnterButton(stops, focused);
        // A disabled target gives the empty answer.
        if (button && stops[*button].enabled)
            return {button, std::nullopt};
        return {};
    }
    case Key::Escape: {
        if (key.shift || key.control || key.alt || key.meta)
            return platforms;
        // The first stop marked cancel is taken whatever its kind or visibility; only whether it
        // is enabled is checked.
        const auto cancel =
            std::find_if(stops.begin(), stops.end(), [](const FocusStop& s) { return s.isCancel; });
        if (cancel == stops.end() || !cancel->enabled)
            return platforms;
        return {std::size_t(cancel - stops.begin()), std::nullopt};
    }
    case Key::Space:
        // Space is left to the platform only while something has the focus.
        return focused ? platforms : KeyAnswer{};
    case Key::Tab: {
        // Ctrl+Tab and Alt+Tab go to the platform; Shift turns the walk backwards.
        if (key.control || key.alt)
            return platforms;
        std::optional<std::size_t> next = NextFocus(stops, focused, key.shift);
        // From a cell, Tab leaves the grid: past its cells to the next stop of another kind.
        if (focused && stops[*focused].kind == StopKind::Cell)
            for (std::size_t tried = 0;
                 next && stops[*next].kind == StopKind::Cell && tried < stops.size(); ++tried)
                next = NextFocus(stops, next, key.shift);
        return {std::nullopt, next};
    }
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: {
        // Arrows in an edit field, or with any modifier, go to the platform. Away from a cell they
        // get the empty answer; on a cell they move to the cell beside, or to none where there is
        // no such cell.
        if (key.shift || key.control || key.alt || key.meta ||
            (focused && stops[*focused].kind == StopKind::Edit))
            return platforms;
        if (!focused || stops[*focused].kind != StopKind::Cell)
            return {};
        return {std::nullopt, CellBeside(stops, *focused, key.key)};
    }
    case Key::Digit0:
    case Key::Digit1:
        if (key.shift || key.control || key.alt || key.meta || !focused ||
            stops[*focused].kind != StopKind::Cell)
            return platforms;
        // A 0 or 1 on a cell keeps the focus on that cell, marks the answer true and carries
        // whether the digit was 1.
        return {std::nullopt, *focused, true, key.key == Key::Digit1};
    case Key::Other:
        break;
    }
    return platforms;
}

std::string FaceFor(std::string_view face, std::string_view text, const FaceCovers& covers) {
    if (!face.empty() && covers(face, text))
        return std::string(face);
    for (std::string_view standIn : StandInFaces)
        if (standIn != face && covers(standIn, text))
            return std::string(standIn);
    return {};
}

} // namespace forms::rules
