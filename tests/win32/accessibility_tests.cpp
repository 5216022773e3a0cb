// What a screen reader hears of the Win32 backend's windows: the accessible objects that oleacc
// gives any client for them (AccessibleObjectFromWindow), with the roles and names a reader
// announces.

#include "About.h"
#include "Breakdown.h"
#include "Driver.h"
#include "Exercise.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "User.h"

#include <gtest/gtest.h>
#include <memory>
#include <oleacc.h>
#include <string>
#include <vector>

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
class BreakdownHeard : public suite::ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        d.AsUser([] { openFromHelp("Breakdown1", "TBreakdownW"); });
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

// The exercise open from the main window's menu and its variant 0 started, as a user does.
class ExerciseHeard : public suite::ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        d.AsUser([this] {
            openFromHelp("Exercise1", "TExerciseW");
            d.Press(suite::Key::Enter);
        });
    }

    suite::Driver& d = suite::driver();
};

// Each cell is a button of its own, named by its set and what it holds; a wrong one checked has
// ", неверно" added, the others keep their names. Variant 0's first group is right with set 1
// in the changes, the counted sets and the calls: all zeros are wrong there.
TEST_F(ExerciseHeard, EachCellAsAButtonByItsSetAndBitAndAMarkAsWrong) {
    struct Row {
        const char* cell;
        const wchar_t* before;
        const wchar_t* after;
    };
    const Row rows[] = {
        {"ChangesCell7", L"Комплект 7: 0", L"Комплект 7: 0"},
        {"ChangesCell1", L"Комплект 1: 0", L"Комплект 1: 0, неверно"},
        {"CallsCell1", L"Комплект 1: 0", L"Комплект 1: 0, неверно"},
        {"HangUpsCell0", L"Комплект 0: 0", L"Комплект 0: 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cell);
        const Heard cell = heard(controlOf(*ExerciseW, row.cell));
        ASSERT_EQ(cell.found, S_OK);
        EXPECT_EQ(cell.name, row.before);
    }
    d.AsUser([this] { d.Press(suite::Key::Enter); });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cell);
        EXPECT_EQ(heard(controlOf(*ExerciseW, row.cell)).name, row.after);
    }
}

// A cell is a push button to a reader, however it is drawn.
TEST_F(ExerciseHeard, ACellAsAPushButton) {
    if (!keepsAnnotatedRoles())
        GTEST_SKIP() << "this system's oleacc keeps no annotated role (IAccPropServices::"
                        "SetHwndProp fails, as Wine's does), so none can be heard";
    for (const char* cell : {"ChangesCell7", "HangUpsCell0"}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(heard(controlOf(*ExerciseW, cell)).role, ROLE_SYSTEM_PUSHBUTTON);
    }
}

// What the system tells screen readers of a window's objects as they change.
class Events {
public:
    Events() {
        self = this;
        m_hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                 &Events::heard, 0, 0, WINEVENT_OUTOFCONTEXT);
    }
    ~Events() {
        UnhookWinEvent(m_hook);
        self = nullptr;
    }
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    bool Hooked() const { return m_hook != nullptr; }
    // Whether the event has come for the window's client object, the messages that bring it
    // handled meanwhile.
    bool Came(DWORD event, HWND hwnd) {
        return user::eventually([&] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                forms::win32::HandleMessage(message);
            for (const Heard& h : m_heard)
                if (h.event == event && h.hwnd == hwnd && h.object == OBJID_CLIENT &&
                    h.child == CHILDID_SELF)
                    return true;
            return false;
        });
    }
    void Forget() { m_heard.clear(); }

private:
    struct Heard {
        DWORD event;
        HWND hwnd;
        LONG object;
        LONG child;
    };
    static void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child,
                               DWORD, DWORD) {
        if (self)
            self->m_heard.push_back({event, hwnd, object, child});
    }

    static inline Events* self = nullptr;
    HWINEVENTHOOK m_hook = nullptr;
    std::vector<Heard> m_heard;
};

// The result line is heard as soon as it changes: its name has changed, and a live region has.
TEST_F(ExerciseHeard, TheResultLineAsItChanges) {
    Events events;
    ASSERT_TRUE(events.Hooked());
    const HWND line = controlOf(*ExerciseW, "ResultLine");
    EXPECT_EQ(heard(line).name, L"");
    d.AsUser([this] { d.Press(suite::Key::Enter); });
    EXPECT_TRUE(events.Came(EVENT_OBJECT_NAMECHANGE, line));
    EXPECT_TRUE(events.Came(EVENT_OBJECT_LIVEREGIONCHANGED, line));
    EXPECT_EQ(heard(line).name, L"Неверно: 3 бита. Попробуйте ещё раз.");

    events.Forget();
    d.AsUser([this] { d.Press(suite::Key::Enter); });
    EXPECT_TRUE(events.Came(EVENT_OBJECT_NAMECHANGE, line));
    EXPECT_TRUE(events.Came(EVENT_OBJECT_LIVEREGIONCHANGED, line));
    EXPECT_EQ(heard(line).name, L"Неверно. Правильный ответ показан.");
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
