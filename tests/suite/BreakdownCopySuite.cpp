// "Копировать" in "Разбор группы" as a user meets it, the same on every backend: disabled until
// the scan starts, then the record of the scan so far on the clipboard, read back as a program
// that pastes it takes it, with "Скопировано" in the window's line until the next group shows; by
// the mouse and from the keyboard, "Закрыть" still the default and the cancel button; and a copy
// the platform refuses, which the line reports with the platform's reason, nothing else changing.

#include "Breakdown.h"
#include "Driver.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "ScanRecord.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using suite::Key;

suite::Driver& d() {
    return suite::driver();
}

constexpr const char* Copied = "Скопировано";
constexpr const char* Refused = "Не удалось скопировать: ";

std::string line() {
    return d().Text("TBreakdownW", "CopyLine");
}

// Waits for the line to say the copy's answer, which the platform may give a moment later.
bool answered() {
    return d().Eventually([] { return !line().empty(); });
}

// The clipboard, once it holds the text: a system's clipboard may be taken over for a moment by
// a bridge to another (Wine's to X), which then offers the same again.
suite::Pasted pasted(const char* text) {
    d().Eventually([text] { return d().Clipboard().text == text; });
    return d().Clipboard();
}

class BreakdownCopy : public suite::BreakdownFixture {
protected:
    static void pressNext(int times = 1) {
        d().Activate("TMainW");
        for (int press = 0; press < times; ++press)
            d().Press(Key::Enter);
    }
};

TEST_F(BreakdownCopy, IsDisabledBeforeTheFirstPressAndEnabledAsTheScanStarts) {
    d().AsUser([] {
        open();
        EXPECT_EQ(d().Text("TBreakdownW", "CopyButton"), "Копировать");
        EXPECT_FALSE(d().IsEnabled("TBreakdownW", "CopyButton"));
        EXPECT_EQ(line(), "");
        EXPECT_EQ(d().Focus("TBreakdownW"), "CloseButton");
        pressNext();
        EXPECT_TRUE(d().IsEnabled("TBreakdownW", "CopyButton"));
        EXPECT_EQ(line(), "");
        d().Activate("TBreakdownW");
        EXPECT_EQ(d().Focus("TBreakdownW"), "CloseButton");
    });
}

// Opened before the scan, the breakdown follows it; each copy holds every group up to the one it
// shows, and its line speaks of that copy only while that group shows.
TEST_F(BreakdownCopy, CopiesTheScanSoFarAfterTwoPressesAndAfterEight) {
    d().AsUser([] {
        open();
        pressNext(2);
        d().Activate("TBreakdownW");
        d().Click("TBreakdownW", "CopyButton");
        ASSERT_TRUE(answered());
        EXPECT_EQ(line(), Copied);
        const suite::Pasted two = pasted(zorvik::expected::TextAfter2);
        EXPECT_EQ(two.text, zorvik::expected::TextAfter2);
        EXPECT_EQ(two.html, zorvik::expected::HtmlAfter2);

        pressNext();
        EXPECT_EQ(line(), "");
        pressNext(5);
        d().Activate("TBreakdownW");
        d().Click("TBreakdownW", "CopyButton");
        ASSERT_TRUE(answered());
        EXPECT_EQ(line(), Copied);
        const suite::Pasted eight = pasted(zorvik::expected::TextAfter8);
        EXPECT_EQ(eight.text, zorvik::expected::TextAfter8);
        EXPECT_EQ(eight.html, zorvik::expected::HtmlAfter8);
    });
}

// Tab goes from "Закрыть" to "Копировать", which Space and Enter press; Esc still closes.
TEST_F(BreakdownCopy, FromTheKeyboardWithCloseStillTheCancelButton) {
    d().AsUser([] {
        pressNext(2);
        open();
        d().Press(Key::Tab);
        EXPECT_EQ(d().Focus("TBreakdownW"), "CopyButton");
        d().Press(Key::Space);
        ASSERT_TRUE(answered());
        EXPECT_EQ(line(), Copied);
        EXPECT_EQ(pasted(zorvik::expected::TextAfter2).text, zorvik::expected::TextAfter2);
        d().Press(Key::Enter);
        EXPECT_TRUE(d().Shows("TBreakdownW"));
        d().Press(Key::Tab, {.shift = true});
        EXPECT_EQ(d().Focus("TBreakdownW"), "CloseButton");
        d().Press(Key::Tab);
        d().Press(Key::Escape);
        EXPECT_FALSE(d().Shows("TBreakdownW"));
    });
}

// The clipboard keeps the copy before, no box comes, the window shows what it showed, and the
// scan and the next copy go on.
TEST_F(BreakdownCopy, ACopyThePlatformRefusesIsReportedWithItsReasonAndNothingElseChanges) {
    if (!d().RefusesCopies())
        GTEST_SKIP() << "the driver cannot have this platform refuse a copy";
    d().AsUser([] {
        pressNext(2);
        open();
        d().Click("TBreakdownW", "CopyButton");
        ASSERT_TRUE(answered());
        pressNext();
        const int windows = d().WindowCount();
        const std::string reason = d().PressRefused("TBreakdownW", "CopyButton");
        ASSERT_TRUE(answered());
        EXPECT_EQ(line(), Refused + reason);
        const suite::Pasted kept = pasted(zorvik::expected::TextAfter2);
        EXPECT_EQ(kept.text, zorvik::expected::TextAfter2);
        EXPECT_EQ(kept.html, zorvik::expected::HtmlAfter2);
        EXPECT_EQ(d().WindowCount(), windows);
        EXPECT_EQ(d().Text("TBreakdownW", "GroupLine"), "Группа 2");
        EXPECT_TRUE(d().IsEnabled("TBreakdownW", "CopyButton"));

        pressNext();
        EXPECT_EQ(d().Text("TMainW", "ComNum"), "3");
        EXPECT_EQ(d().Text("TBreakdownW", "GroupLine"), "Группа 3");
        EXPECT_EQ(line(), "");
        d().Activate("TBreakdownW");
        d().Click("TBreakdownW", "CopyButton");
        ASSERT_TRUE(answered());
        EXPECT_EQ(line(), Copied);
    });
}

} // namespace
