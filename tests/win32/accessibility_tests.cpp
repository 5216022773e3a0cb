// What a screen reader hears of the Win32 backend's windows: the accessible objects that oleacc
// gives any client for them (AccessibleObjectFromWindow), with the roles and names a reader
// announces.

#include "About.h"
#include "Breakdown.h"
#include "Driver.h"
#include "MainWindow.h"
#include "User.h"

#include <gtest/gtest.h>
#include <memory>
#include <oleacc.h>
#include <string>

using user::app;
using user::controlOf;
using user::windowOf;

namespace {

struct Release {
    void operator()(IUnknown* object) const { object->Release(); }
};

// What a reader hears of a window: the role, state and name of its client object, or of the
// window object around it.
struct Heard {
    HRESULT found = E_FAIL;
    LONG role = 0;
    LONG state = 0;
    std::wstring name;
};

Heard heard(HWND hwnd, LONG objectId = OBJID_CLIENT) {
    Heard h;
    IAccessible* found = nullptr;
    h.found = AccessibleObjectFromWindow(hwnd, DWORD(objectId), IID_IAccessible,
                                         reinterpret_cast<void**>(&found));
    if (FAILED(h.found))
        return h;
    const std::unique_ptr<IAccessible, Release> object(found);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        h.role = role.lVal;
    VariantClear(&role);
    VARIANT state{};
    if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4)
        h.state = state.lVal;
    VariantClear(&state);
    BSTR name = nullptr;
    if (object->get_accName(self, &name) == S_OK && name)
        h.name = name;
    SysFreeString(name);
    return h;
}

// Whether the system keeps a window's role as annotated: Wine's oleacc answers every
// annotation with E_NOTIMPL and keeps none.
bool keepsAnnotatedRoles() {
    IAccPropServices* made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&made))))
        return false;
    const std::unique_ptr<IAccPropServices, Release> services(made);
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    VARIANT role{};
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_GRAPHIC;
    const bool kept = SUCCEEDED(services->SetHwndProp(probe, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                                      PROPID_ACC_ROLE, role)) &&
                      heard(probe).role == ROLE_SYSTEM_GRAPHIC;
    DestroyWindow(probe);
    return kept;
}

const wchar_t AboutCaption[] = L"О программе...";
const wchar_t PictureName[] = L"Табло с лампами и телефонный аппарат";

// The About dialog is announced as a dialog by its caption, its picture as a graphic; the main
// window, a window of its own, stays the plain client it is.
TEST(ScreenReader, HearsTheAboutDialogAsADialogAndItsPictureAsAGraphic) {
    struct Row {
        const char* what;
        Heard heard;
        const wchar_t* name;
        LONG role;
    };
    TAboutBox* about = nullptr;
    app().CreateForm(about);
    about->Show();
    app().CreateForm(MainW);
    MainW->Show();
    const Row rows[] = {
        {"the About dialog", heard(windowOf(*about)), AboutCaption, ROLE_SYSTEM_DIALOG},
        {"its picture", heard(controlOf(*about, "ProgramIcon")), PictureName, ROLE_SYSTEM_GRAPHIC},
        {"the main window", heard(windowOf(*MainW)), L"Зорвик", ROLE_SYSTEM_CLIENT},
    };
    app().Release(*MainW);
    MainW = nullptr;
    app().Release(*about);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.heard.found, S_OK);
        EXPECT_EQ(row.heard.name, row.name);
    }
    if (!keepsAnnotatedRoles())
        GTEST_SKIP() << "this system's oleacc keeps no annotated role (IAccPropServices::"
                        "SetHwndProp fails, as Wine's does), so none can be heard";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.heard.role, row.role);
    }
}

// Every control of the dialog has a name to be heard by: the picture the one its layout gives
// it, the texts and the button their own.
TEST(ScreenReader, HearsThePictureByItsNameAndEveryTextOfTheAboutDialog) {
    struct Row {
        const char* control;
        const wchar_t* name;
    };
    const Row rows[] = {
        {"ProgramIcon", PictureName},
        {"Label1", L"Зорвик"},
        {"Comments", L"Comments:"},
        {"OKButton", L"OK"},
    };
    TAboutBox* about = nullptr;
    app().CreateForm(about);
    about->Show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        const Heard control = heard(controlOf(*about, row.control));
        ASSERT_EQ(control.found, S_OK);
        EXPECT_EQ(control.name, row.name);
    }
    app().Release(*about);
}

// The breakdown's rows, each one line to a reader: the panels that hold the rows' labels.
const char* const RowPanels[] = {"ServiceRow", "CurrentRow", "PreviousRow", "ChangesRow",
                                 "CountedRow", "CallsRow",   "HangUpsRow"};

// The breakdown open from the main window's menu, as a user opens it.
class BreakdownHeard : public ::testing::Test {
protected:
    void SetUp() override {
        app().CreateForm(MainW);
        MainW->Show();
        d.AsUser([this] {
            d.InFront("TMainW");
            d.Choose("TMainW", "Breakdown1");
            d.InFront("TBreakdownW");
        });
    }
    void TearDown() override {
        if (BreakdownW)
            app().Release(*BreakdownW);
        app().Release(*MainW);
        MainW = nullptr;
    }

    suite::Driver& d = suite::driver();
};

// A row is heard as one line, its caption, then the bits from set 7 to set 0 and the code as
// they change with each press in the main window. The window suite hears every row's line; here
// the first, through oleacc.
TEST_F(BreakdownHeard, EachRowAsOneLineThatFollowsTheScan) {
    const auto expectHeard = [](const wchar_t* line) {
        const Heard h = heard(controlOf(*BreakdownW, "ServiceRow"));
        ASSERT_EQ(h.found, S_OK);
        EXPECT_EQ(h.name, line);
    };
    expectHeard(L"Исправность");
    d.AsUser([this] {
        d.Activate("TMainW");
        d.Press(suite::Key::Enter);
        d.Press(suite::Key::Enter);
    });
    expectHeard(L"Исправность: 1 1 1 1 1 0 1 1, FB");
}

// A row is static text, and none of the labels it holds is there for a reader on its own.
TEST_F(BreakdownHeard, ARowAsStaticTextWithNothingInside) {
    if (!keepsAnnotatedRoles())
        GTEST_SKIP() << "this system's oleacc keeps no annotated role (IAccPropServices::"
                        "SetHwndProp fails, as Wine's does), so none can be heard";
    for (const char* row : RowPanels) {
        SCOPED_TRACE(row);
        const HWND panel = controlOf(*BreakdownW, row);
        EXPECT_EQ(heard(panel).role, ROLE_SYSTEM_STATICTEXT);
        int held = 0;
        for (HWND label = GetWindow(panel, GW_CHILD); label;
             label = GetWindow(label, GW_HWNDNEXT), ++held)
            for (const LONG object : {OBJID_WINDOW, OBJID_CLIENT})
                EXPECT_TRUE(heard(label, object).state & STATE_SYSTEM_INVISIBLE)
                    << user::textOf(label) << ", object " << object;
        EXPECT_EQ(held, 10); // the caption, eight bits and the code
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // As a screen reader's thread, which asks for the windows' objects through COM.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int result = 0;
    {
        forms::TApplication running;
        user::Start(running);
        result = RUN_ALL_TESTS();
    }
    CoUninitialize();
    return result;
}
