/*
 * Collects each control with a tab path, panels before their contents, and sorts the paths
 * lexicographically, so {1} < {1, 2} < {3}; the stable sort keeps reading order on ties.
 */
#include "Layout.h"

#include <algorithm>

namespace forms::layout {

std::vector<const Control*> TabOrder(const Form& form) {
    std::vector<const Control*> order;
    ForEachControl(form.controls, [&order](const Control& c) {
        if (!c.tabPath.empty())
            order.push_back(&c);
    });
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabPath < b->tabPath; });
    return order;
}

} // namespace forms::layout
