#pragma once

// A window's record put on the clipboard at the user's press, and the window's short line that
// says how it went: "Скопировано", or "Не удалось скопировать: " and the platform's reason, after
// which nothing else changes. The line speaks of the record the window shows: once the window
// shows another, it says nothing, and an answer that comes after that is for a record no longer
// shown and is dropped. What the record holds is the window's to say.

#include "Controls.h"
#include "Form.h"
#include "Record.h"

#include <string_view>

class RecordCopy {
public:
    // Binds the window's line, the label of that name, with the window's other controls.
    void Bind(forms::Binder& binder, std::string_view line) { binder.Bind(line, m_line); }

    // Puts the record on the clipboard, both its forms; the line says how it went once the
    // platform has answered.
    void Copy(forms::TForm& form, const zorvik::Record& record);
    // The window shows another record: the line says nothing.
    void Shown();

private:
    forms::TLabel* m_line = nullptr;
    unsigned m_shown = 0; // the record the window shows, counted up as it shows another
};
