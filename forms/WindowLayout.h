#pragma once

// Where every control of one window goes: from its place and anchors in the layout, the size of
// the window's client area and, for a label, the size of its text as the window measures it.
// Decided here by the window's rules, the same way on every platform; a backend measures text
// and puts each control where it is told.
//
// The window is laid out in passes, each after something has changed: its labels are measured
// first, all of those that need it, and only then is anything placed, so that a backend that
// lays out a page to measure text does so once a pass.

#include "Layout.h"
#include "WindowRules.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace forms {

class ControlPeer;
class LabelPeer;

class WindowLayout {
public:
    // Its client area at the layout's size until the window reports another.
    explicit WindowLayout(const layout::Form& form);
    WindowLayout(const WindowLayout&) = delete;
    WindowLayout& operator=(const WindowLayout&) = delete;

    // A control of the layout, once its window has built it: its parent's slot (none for the
    // client area, which holds it), where it is placed, and for a control that takes its text's
    // size, what measures its text. A panel comes before what it holds. Returns its slot.
    std::size_t Add(const layout::Control& control, std::optional<std::size_t> parent,
                    ControlPeer& peer, LabelPeer* text);

    // The text of the control in the slot has changed.
    void TextChanged(std::size_t slot);
    // The client area has a new size, in layout pixels.
    void Resized(rules::Size client);
    // Every text is to be measured again, and every control placed again.
    void FontsChanged();

    // A pass, where anything has changed since the last; a control added since is measured and
    // placed in it.
    void LayOut();

private:
    struct Placed {
        const layout::Control* control;
        std::optional<std::size_t> parent;
        ControlPeer* peer;
        LabelPeer* text;                    // null for a control that keeps its layout's size
        rules::Gaps gaps;                   // to the parent's edges, as laid out
        std::optional<layout::Rect> placed; // none until it first is
        rules::Size textSize;
        std::optional<int> measuredWithin; // the width its text was measured in; none: due
    };

    const layout::Form& m_form;
    rules::Size m_client;
    std::vector<Placed> m_controls;
    bool m_due = true;       // something has changed since the last pass
    bool m_placeAll = false; // every control is placed, moved or not
};

} // namespace forms
