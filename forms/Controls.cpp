#include "Controls.h"

#include "Looks.h"
#include "Widgets.h"

namespace forms {

void TLabel::SetCaption(std::string_view text) {
    static_cast<Label&>(widget()).setCaption(toQString(text));
}

void TLabel::SetFontColor(zorvik::TColor colour) {
    setFontColour(widget(), colour);
}

void TButton::SetCaption(std::string_view text) {
    static_cast<Button&>(widget()).setText(toQString(text));
}

void TButton::SetEnabled(bool enabled) {
    QWidget& button = widget();
    if (!enabled && button.hasFocus())
        button.window()->setFocus(Qt::OtherFocusReason);
    button.setEnabled(enabled);
}

} // namespace forms
