#include "WindowRules.h"

#include <algorithm>

namespace forms::rules {

layout::Rect CentredFrame(const layout::Rect& screen, int width, int height) {
    return {screen.left + std::max(0, (screen.width - width) / 2),
            screen.top + std::max(0, (screen.height - height) / 2), width, height};
}

} // namespace forms::rules
