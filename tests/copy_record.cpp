// Copies a fixed record through the platform's own backend, says on standard output how that went
// ("copied", or "refused: " and the platform's reason), and runs on, its window shown, so that
// the clipboard is served while another program reads it, until it is ended. The tests that read
// the clipboard back from outside start it (clipboard_test.py).

#include "Application.h"
#include "Record.h"
#include "TestForm.h"

#include <cstdio>

namespace {

constexpr zorvik::TColor Red = 0x0000FF;

// A group of the breakdown's, cut down to one row: Cyrillic, tabs, a colour and a line of the
// main window's.
zorvik::Record fixedRecord() {
    zorvik::RecordPart part{"Группа 1", {{"Комплект"}}, {{{"Исправность"}}}, {}};
    for (const char* set : {"7", "6", "5", "4", "3", "2", "1", "0"})
        part.Head.push_back({set});
    part.Head.push_back({"Код"});
    for (const char* bit : {"1", "1", "1", "1", "1", "0", "1", "1"})
        part.Rows[0].push_back({bit, *bit == '0' ? Red : zorvik::clDefault});
    part.Rows[0].push_back({"FB"});
    part.Lines.push_back({{"Комплект 2: "}, {"Комплект неисправен", Red}});
    return {"Зорвик: протокол сканирования", {part}};
}

} // namespace

int main() {
    forms::TApplication application;
    return application.Execute([](forms::TApplication& app) {
        testforms::TTestForm* form = nullptr;
        app.CreateForm(form, "TTestGood");
        const zorvik::Record record = fixedRecord();
        form->CopyToClipboard({record.PlainText(), record.Html()},
                              [](const forms::CopyOutcome& outcome) {
                                  if (outcome.refused)
                                      std::printf("refused: %s\n", outcome.refused->c_str());
                                  else
                                      std::printf("copied\n");
                                  std::fflush(stdout);
                              });
    });
}
