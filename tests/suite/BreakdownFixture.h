#pragma once

// What the breakdown's tests share: a fresh main window for every test, shown as after start-up;
// the breakdown, if a test left one open, goes with it.

#include "Breakdown.h"
#include "Driver.h"
#include "MainWindow.h"

#include <gtest/gtest.h>

namespace suite {

class BreakdownFixture : public ::testing::Test {
protected:
    void SetUp() override {
        driver().App().CreateForm(MainW);
        MainW->Show();
    }
    void TearDown() override {
        if (BreakdownW)
            driver().App().Release(*BreakdownW);
        driver().App().Release(*MainW);
        MainW = nullptr;
    }

    // From the Help menu, the way a user opens it.
    static void open() {
        driver().Activate("TMainW");
        driver().Choose("TMainW", "Breakdown1");
        driver().InFront("TBreakdownW");
    }
};

} // namespace suite
