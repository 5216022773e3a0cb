#pragma once

// What the window tests share: a fresh main window for every test, shown as after start-up; the
// breakdown and the exercise, if a test left them open, go with it.

#include "Breakdown.h"
#include "Driver.h"
#include "Exercise.h"
#include "MainWindow.h"

#include <gtest/gtest.h>
#include <string_view>

namespace suite {

class ProgramWindows : public ::testing::Test {
protected:
    void SetUp() override {
        driver().App().CreateForm(MainW);
        MainW->Show();
    }
    void TearDown() override {
        if (ExerciseW)
            driver().App().Release(*ExerciseW);
        if (BreakdownW)
            driver().App().Release(*BreakdownW);
        driver().App().Release(*MainW);
        MainW = nullptr;
    }

    // The main window's item chosen from its Help menu, the way a user opens it, and the form it
    // opens in front.
    static void openFromHelp(std::string_view item, std::string_view form) {
        driver().Activate("TMainW");
        driver().Choose("TMainW", item);
        driver().InFront(form);
    }
};

// The breakdown's tests, which open it from the Help menu.
class BreakdownFixture : public ProgramWindows {
protected:
    static void open() { openFromHelp("Breakdown1", "TBreakdownW"); }
};

} // namespace suite
