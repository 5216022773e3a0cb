#pragma once

// The clipboard as the program's code has it: a record put there in two forms at once, and the
// platform's answer, which may come later than the asking (the page's clipboard answers once the
// browser has decided). A form asks for it (TForm::CopyToClipboard); the answer comes back to it.

#include <optional>
#include <string>

namespace forms {

// A record in the two forms a clipboard holds at once, for whichever program it is pasted into:
// plain text, its lines ended by "\n", which the core makes the line ends of the platform;
// and HTML, a fragment of a page's body in UTF-8 (a table, say), which a word processor takes as
// it is.
struct ClipboardContent {
    std::string text;
    std::string html;
    bool operator==(const ClipboardContent&) const = default;
};

// How a copy ended: on the clipboard, or refused (no clipboard, denied, too large), with the
// platform's reason, after which the program goes on as before.
struct CopyOutcome {
    std::optional<std::string> refused; // the platform's words; nothing when copied
};

} // namespace forms
