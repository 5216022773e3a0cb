// A form's copying to the clipboard (Form.h), beside the rest of the form for what it has of
// the platform: its line ends and its answer.

#include "Backend.h"
#include "Form.h"

#include <string>
#include <string_view>
#include <utility>

namespace forms {

namespace {

// The text with each "\n" made the platform's line end.
std::string withLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string ended;
    ended.reserve(text.size());
    for (const char c : text) {
        if (c == '\n')
            ended += lineEnd;
        else
            ended += c;
    }
    return ended;
}

} // namespace

// The answer is posted even where the platform gives it at once, so that a form meets it the
// same way on every platform: after the handler that asked is done, as the page's comes. It is
// found again by the form's serial number, so that a form freed meanwhile, and another made where
// it was, hear nothing.
void TForm::CopyToClipboard(const ClipboardContent& content,
                            std::function<void(const CopyOutcome&)> answered) {
    Platform& platform = m_owner.WindowSystem();
    const ClipboardContent ended{withLineEnds(content.text, platform.LineEnd()), content.html};
    platform.Copy(ended, [&application = m_owner, serial = m_serial,
                          answered = std::move(answered)](CopyOutcome outcome) {
        application.WindowSystem().Post(
            [&application, serial, answered, outcome = std::move(outcome)] {
                if (application.FormWithSerial(serial))
                    application.Invoke([&] { answered(outcome); });
            });
    });
}

} // namespace forms
