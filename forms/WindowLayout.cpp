/*
 * Keeps one slot per control, holding its gaps to its parent's edges, its last placement and its
 * text measurement. Add, TextChanged, Resized and FontsChanged only mark what is stale, and LayOut
 * does the work. A pass measures every stale label first and places controls afterwards. A peer is
 * told to move only when its bounds changed, or when FontsChanged asked for every control to be
 * placed.
 */
#include "WindowLayout.h"

#include "Backend.h"

namespace forms {

namespace {

rules::Size sizeOf(const layout::Rect& bounds) {
    return {bounds.width, bounds.height};
}

} // namespace

WindowLayout::WindowLayout(const layout::Form& form)
    : m_form(form)
    , m_client{form.clientWidth, form.clientHeight} {}

std::size_t WindowLayout::Add(const layout::Control& control, std::optional<std::size_t> parent,
                              ControlPeer& peer, LabelPeer* text) {
    // The gaps are taken against the parent's designed size, not its current one, so a
    // right-anchored control keeps its designed distance from the edge. Indexing
    // m_controls[*parent] needs the parent to have been added first.
    const rules::Size designed = parent ? sizeOf(m_controls[*parent].control->bounds)
                                        : rules::Size{m_form.clientWidth, m_form.clientHeight};
    const rules::Gaps gaps = rules::GapsOf(control.bounds, designed);
    m_controls.push_back({&control, parent, &peer, text, gaps, std::nullopt, {}, std::nullopt});
    m_due = true;
    return m_controls.size() - 1;
}

void WindowLayout::TextChanged(std::size_t slot) {
    m_controls[slot].measuredWithin.reset();
    m_due = true;
}

void WindowLayout::Resized(rules::Size client) {
    // A report of the size already held changes nothing, so no pass becomes due.
    if (client.width == m_client.width && client.height == m_client.height)
        return;
    m_client = client;
    m_due = true;
}

void WindowLayout::FontsChanged() {
    for (Placed& p : m_controls)
        p.measuredWithin.reset();
    m_placeAll = true;
    m_due = true;
}

void WindowLayout::LayOut() {
    if (!m_due)
        return;
    m_due = false;
    // Where each control's anchors put it, a panel before what it holds, which follows it. A
    // label's text is measured within that width where it is new, or where it wraps its words
    // in a width it was not measured in.
    std::vector<layout::Rect> anchored(m_controls.size());
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        Placed& p = m_controls[i];
        // This reads the parent's entry, which was filled earlier in this same loop. A panel
        // designed 200 wide and anchored out to 300 thus gives a right-anchored child inside it
        // 100 more width.
        const rules::Size parent = p.parent ? sizeOf(anchored[*p.parent]) : m_client;
        anchored[i] = rules::Anchored(*p.control, p.control->bounds, p.gaps, parent);
        const int width = anchored[i].width;
        if (p.text && (!p.measuredWithin || (p.control->wordWrap && *p.measuredWithin != width))) {
            p.textSize = p.text->TextSize(width);
            p.measuredWithin = width;
        }
    }
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        Placed& p = m_controls[i];
        const layout::Rect bounds =
            p.text ? rules::FittedBounds(*p.control, anchored[i], p.textSize) : anchored[i];
        // `placed` starts empty, so a newly added control is always placed in its first pass.
        if (m_placeAll || bounds != p.placed) {
            p.placed = bounds;
            p.peer->Place(bounds);
        }
    }
    m_placeAll = false;
}

} // namespace forms
