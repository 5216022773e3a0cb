// The clipboard as the Win32 backend fills it, read back through the system's own calls: the text
// as CF_UNICODETEXT with its lines ended CR LF, the HTML as the registered "HTML Format" with its
// header of byte offsets; a clipboard another program holds open refused with the system's reason,
// what it held left there. What Wine hands on to X of both is read from outside
// (tests/clipboard_test.py).

#include "Error.h"
#include "TestForm.h"
#include "User.h"

#include <atomic>
#include <cstring>
#include <optional>
#include <string>

using testforms::TTestForm;
using namespace user;

namespace {

// The fragment's two Cyrillic letters are two bytes each: the offsets count bytes of UTF-8.
const char* const Fragment = "<p>Ёж &amp; <b>FB</b></p>";
const char* const FragmentsFormat =
    "Version:0.9\r\n"
    "StartHTML:0000000105\r\n"
    "EndHTML:0000000243\r\n"
    "StartFragment:0000000178\r\n"
    "EndFragment:0000000205\r\n"
    "<html>\r\n"
    "<head><meta charset=\"utf-8\"></head>\r\n"
    "<body>\r\n"
    "<!--StartFragment--><p>Ёж &amp; <b>FB</b></p><!--EndFragment-->\r\n"
    "</body>\r\n"
    "</html>\r\n";

TEST(HtmlFormat, ItsHeaderCountsTheBytesUpToThePageAndTheFragment) {
    EXPECT_EQ(forms::win32::HtmlFormat(Fragment), FragmentsFormat);
}

// What the clipboard holds in a format, as the bytes of its memory up to the first zero of the
// size of `Char`; nothing where it has no such format, or cannot be opened now.
template <class Char> std::optional<std::basic_string<Char>> held(UINT format) {
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::basic_string<Char>> text;
    if (const HANDLE data = GetClipboardData(format))
        if (const auto* chars = static_cast<const Char*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

// Once a program has copied, Wine's bridge to X takes the clipboard over for a moment and offers
// the same data again as its own; what it holds is read until it shows, within a bound.
template <class Char>
void expectHeld(UINT format, const std::basic_string<Char>& expected, const char* what) {
    SCOPED_TRACE(what);
    eventually([&] { return held<Char>(format) == expected; });
    EXPECT_EQ(held<Char>(format), expected);
}

// The form's copy, and the answer it hears.
struct Copying {
    std::atomic<bool> answered = false;
    std::optional<std::string> refused;

    void copy(TTestForm& form, const forms::ClipboardContent& content) {
        form.CopyToClipboard(content, [this](const forms::CopyOutcome& outcome) {
            refused = outcome.refused;
            answered = true;
        });
    }
};

TEST(Clipboard, HoldsTheTextWithItsLinesEndedCrLfAndTheHtmlFormatAtOnce) {
    TTestForm* form = nullptr;
    app().CreateForm(form, "TTestGood");
    Copying copying;
    asUser([&] { EXPECT_TRUE(eventually([&] { return copying.answered.load(); })); },
           [&] {
               copying.copy(*form, {"Группа 1\nИсправность\t1\tFB\n", Fragment});
           });
    app().Release(*form);
    ASSERT_TRUE(copying.answered);
    EXPECT_FALSE(copying.refused) << *copying.refused;
    expectHeld<wchar_t>(CF_UNICODETEXT, L"Группа 1\r\nИсправность\t1\tFB\r\n", "the text");
    expectHeld<char>(RegisterClipboardFormatW(L"HTML Format"), FragmentsFormat, "the HTML");
}

// Held open by a window of another thread, the clipboard cannot be opened by the program: the
// copy is refused with the system's words for why, whatever they are in the system's language,
// and the clipboard keeps what it held.
TEST(Clipboard, HeldOpenElsewhereItIsRefusedWithTheSystemsReason) {
    TTestForm* form = nullptr;
    app().CreateForm(form, "TTestGood");
    Copying copying;
    std::atomic<bool> holding = false;
    DWORD error = 0;
    // Set here, so that the system's messages to the clipboard's last owner are taken meanwhile.
    ASSERT_TRUE(eventually([] { return OpenClipboard(nullptr) != FALSE; }));
    EmptyClipboard();
    const wchar_t before[] = L"прежнее";
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof before);
    std::memcpy(GlobalLock(block), before, sizeof before);
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
    asUser(
        [&] {
            const HWND holder = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                                nullptr, nullptr, nullptr);
            ASSERT_TRUE(eventually([&] { return OpenClipboard(holder) != FALSE; }));
            holding = true;
            EXPECT_TRUE(eventually([&] { return copying.answered.load(); }));
            CloseClipboard();
            DestroyWindow(holder);
        },
        [&] {
            ASSERT_TRUE(eventually([&] { return holding.load(); }));
            if (!OpenClipboard(nullptr))
                error = GetLastError(); // what the system tells any program now
            else
                CloseClipboard();
            copying.copy(*form, {"Группа 1\n", Fragment});
        });
    app().Release(*form);
    ASSERT_TRUE(copying.answered);
    ASSERT_NE(error, DWORD(0)) << "the clipboard held open elsewhere could be opened";
    EXPECT_EQ(copying.refused, systemSays(error));
    expectHeld<wchar_t>(CF_UNICODETEXT, L"прежнее", "what it held");
}

} // namespace
