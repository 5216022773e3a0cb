#include "RecordCopy.h"

#include <string>

// The answer comes while the form is there, or not at all: the form owns the line and this.
void RecordCopy::Copy(forms::TForm& form, const zorvik::Record& record) {
    form.CopyToClipboard({record.PlainText(), record.Html()},
                         [this, shown = m_shown](const forms::CopyOutcome& outcome) {
                             if (shown != m_shown)
                                 return;
                             m_line->SetCaption(outcome.refused
                                                    ? "Не удалось скопировать: " + *outcome.refused
                                                    : std::string("Скопировано"));
                         });
}

void RecordCopy::Shown() {
    ++m_shown;
    m_line->SetCaption("");
}
