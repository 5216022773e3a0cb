#include "Error.h"
#include "Win32Backend.h"

#include <commctrl.h>
#include <cstdio>
#include <deque>
#include <functional>
#include <oleacc.h>

namespace forms::win32 {

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

COLORREF ToColourRef(zorvik::TColor colour) {
    if (zorvik::isSystemColour(colour))
        return GetSysColor(zorvik::systemIndex(colour));
    return colour & 0x00FFFFFFu;
}

std::string SystemErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text ? text : L"", length);
    LocalFree(text);
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : Utf8(message);
}

std::string CannotBeCreated(const std::string& what) {
    const DWORD error = GetLastError();
    return what + " cannot be created: " + SystemErrorText(error);
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC proc, const wchar_t* name, HICON icon,
                         HICON smallIcon) {
    WNDCLASSEXW c{};
    c.cbSize = sizeof(c);
    c.lpfnWndProc = proc;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hIcon = icon;
    c.hIconSm = smallIcon;
    c.lpszClassName = name;
    if (!RegisterClassExW(&c)) {
        const DWORD error = GetLastError();
        throw Error("The window class " + Utf8(name) +
                    " cannot be registered: " + SystemErrorText(error));
    }
}

void UnregisterWindowClass(HINSTANCE instance, const wchar_t* name) {
    UnregisterClassW(name, instance);
}

void HandleMessage(MSG& message) {
    if (message.message == WM_KEYDOWN) {
        Win32Window* form = Win32Window::Of(GetAncestor(message.hwnd, GA_ROOT));
        if (form && form->HandleKey(message.wParam))
            return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

std::optional<std::string> Resource(const wchar_t* name, const wchar_t* type) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, name, type);
    if (!found)
        return std::nullopt;
    const void* data = LockResource(LoadResource(module, found));
    if (!data)
        return std::nullopt;
    return std::string(static_cast<const char*>(data), SizeofResource(module, found));
}

namespace {

// UI Automation's LiveSetting property (uiautomationclient.h, which MinGW-w64 does not ship) and
// its value Polite: a live label is a polite live region to readers that listen through UI
// Automation, which takes its changes as the events that the label sends.
constexpr MSAAPROPID LiveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;

// oleacc's dynamic annotation: what a window tells screen readers beyond what its class says.
// The system keeps an annotation with its window and drops it with the window. COM starts with
// the first one, as a dialog is built, and not before: ole32 and the libraries it brings are
// loaded then, so that start-up neither loads nor starts them.
class Annotations {
public:
    Annotations() = default;
    ~Annotations() {
        if (m_services)
            m_services->Release();
        if (m_started)
            m_com.uninitialize();
        if (m_ole32)
            FreeLibrary(m_ole32);
    }
    Annotations(const Annotations&) = delete;
    Annotations& operator=(const Annotations&) = delete;

    // Where the system keeps no annotations (Wine's oleacc), the window stays what its class
    // makes it.
    void Set(HWND hwnd, LONG object, const MSAAPROPID& property, LONG number) {
        if (!services())
            return;
        VARIANT value{};
        value.vt = VT_I4;
        value.lVal = number;
        m_services->SetHwndProp(hwnd, DWORD(object), CHILDID_SELF, property, value);
    }
    void SetRole(HWND hwnd, LONG role) { Set(hwnd, OBJID_CLIENT, PROPID_ACC_ROLE, role); }
    // Neither the window nor its client area is there for screen readers.
    void Hide(HWND hwnd) {
        for (const LONG object : {OBJID_WINDOW, OBJID_CLIENT})
            Set(hwnd, object, PROPID_ACC_STATE, STATE_SYSTEM_INVISIBLE);
    }

private:
    struct Com {
        decltype(&CoInitializeEx) initialize = nullptr;
        decltype(&CoCreateInstance) createInstance = nullptr;
        decltype(&CoUninitialize) uninitialize = nullptr;
    };

    IAccPropServices* services() {
        if (m_asked)
            return m_services;
        m_asked = true;
        m_ole32 = LoadLibraryW(L"ole32.dll");
        if (!m_ole32)
            return nullptr;
        auto find = [this]<class Call>(Call, const char* name) {
            return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(m_ole32, name)));
        };
        m_com = {find(decltype(Com::initialize){}, "CoInitializeEx"),
                 find(decltype(Com::createInstance){}, "CoCreateInstance"),
                 find(decltype(Com::uninitialize){}, "CoUninitialize")};
        if (!m_com.initialize || !m_com.createInstance || !m_com.uninitialize)
            return nullptr;
        // A thread whose COM another part of the process started keeps it as it is.
        m_started = SUCCEEDED(m_com.initialize(nullptr, COINIT_APARTMENTTHREADED));
        if (FAILED(m_com.createInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IAccPropServices,
                                        reinterpret_cast<void**>(&m_services))))
            m_services = nullptr;
        return m_services;
    }

    bool m_asked = false;
    HMODULE m_ole32 = nullptr;
    Com m_com;
    bool m_started = false;
    IAccPropServices* m_services = nullptr;
};

// Tasks run one a message, posted to a window of their own that only takes messages: whatever
// loop runs next dispatches it, a modal one, a menu's or MessageBoxW's as well as the program's.
// The tasks still waiting go with the window.
class Win32Tasks {
public:
    explicit Win32Tasks(HINSTANCE instance) {
        RegisterWindowClass(instance, &Win32Tasks::proc, TasksClass);
        m_hwnd = CreateWindowExW(0, TasksClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                                 nullptr);
        if (!m_hwnd) {
            const std::string failed = CannotBeCreated("The window of posted tasks");
            UnregisterWindowClass(instance, TasksClass);
            throw Error(failed);
        }
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~Win32Tasks() {
        DestroyWindow(m_hwnd);
        UnregisterWindowClass(GetModuleHandleW(nullptr), TasksClass);
    }
    Win32Tasks(const Win32Tasks&) = delete;
    Win32Tasks& operator=(const Win32Tasks&) = delete;

    void Post(std::function<void()> task) {
        m_waiting.push_back(std::move(task));
        PostMessageW(m_hwnd, TaskMessage, 0, 0);
    }
    // A window that lives as long as the platform does.
    HWND Handle() const { return m_hwnd; }

private:
    static constexpr wchar_t TasksClass[] = L"ZorvikTasks";
    static constexpr UINT TaskMessage = WM_APP;

    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<Win32Tasks*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message != TaskMessage || !self || self->m_waiting.empty())
            return DefWindowProcW(hwnd, message, wParam, lParam);
        const std::function<void()> task = std::move(self->m_waiting.front());
        self->m_waiting.pop_front();
        task();
        return 0;
    }

    HWND m_hwnd = nullptr;
    std::deque<std::function<void()>> m_waiting;
};

class Win32Platform : public Platform {
public:
    Win32Platform() {
        BecomeDpiAware();
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        Win32Window::RegisterClasses(instance);
        Win32PaintedWindow::RegisterClasses(instance);
    }
    // Every window is gone by now; the next platform of the process registers the classes anew.
    ~Win32Platform() override {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        Win32PaintedWindow::UnregisterClasses(instance);
        Win32Window::UnregisterClasses(instance);
    }

    std::optional<std::string> BuiltInFile(const BuiltInKey& key) const override {
        return BuiltInResource(key);
    }

    std::unique_ptr<WindowPeer> CreateWindow(const layout::Form& form, const Pictures& pictures,
                                             IconFile icon, WindowEvents& events) override {
        auto window = std::make_unique<Win32Window>(form, pictures, icon, events);
        // A window of the program's own classes is a plain window to screen readers; a dialog
        // and a picture say what they are, a bit cell that it is a button whatever it draws,
        // a live label that it is a live region, and a panel read as one line is one line of
        // text.
        if (form.borderStyle == layout::BorderStyle::Dialog)
            m_annotations.SetRole(window->Handle(), ROLE_SYSTEM_DIALOG);
        layout::ForEachControl(form.controls, [&](const layout::Control& c) {
            const HWND hwnd = window->ControlWindow(c.name)->Handle();
            if (c.kind == layout::ControlClass::Image)
                m_annotations.SetRole(hwnd, ROLE_SYSTEM_GRAPHIC);
            if (c.kind == layout::ControlClass::BitCell)
                m_annotations.SetRole(hwnd, ROLE_SYSTEM_PUSHBUTTON);
            if (c.live)
                m_annotations.Set(hwnd, OBJID_CLIENT, LiveSettingProperty, Polite);
            if (!c.readAsOneLine)
                return;
            m_annotations.SetRole(hwnd, ROLE_SYSTEM_STATICTEXT);
            layout::ForEachControl(c.controls, [&](const layout::Control& held) {
                m_annotations.Hide(window->ControlWindow(held.name)->Handle());
            });
        });
        return window;
    }

    void Run(std::function<void(int code)> ended) override {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            HandleMessage(message);
        ended(int(message.wParam));
    }

    void Quit(int code) override { PostQuitMessage(code); }

    void Post(std::function<void()> task) override { m_tasks.Post(std::move(task)); }

    std::optional<zorvik::TColor> SystemColour(std::uint8_t index) const override {
        return zorvik::TColor(GetSysColor(index)); // the same layout of red, green and blue
    }

    // The system's box, whose loop is the system's: closed when this returns.
    void ShowError(const std::string& title, const std::string& text, WindowPeer* owner,
                   std::function<void()> closed) override {
        ShowErrorBox(owner ? dynamic_cast<Win32Window&>(*owner).Handle() : nullptr, title, text);
        closed();
    }

    // Owned by the tasks' window, which outlives every form's: what was copied stays on the
    // clipboard as the window that copied it closes.
    void Copy(const ClipboardContent& content, std::function<void(CopyOutcome)> answer) override {
        answer(PutOnClipboard(m_tasks.Handle(), content));
    }
    std::string_view LineEnd() const override { return "\r\n"; }

private:
    Annotations m_annotations;
    Win32Tasks m_tasks{GetModuleHandleW(nullptr)};
};

} // namespace

std::optional<std::string> BuiltInResource(const BuiltInKey& key) {
    if (key.kind == BuiltInKind::Icon)
        return Resource(Wide(key.name).c_str(), RT_GROUP_ICON);
    return Resource(Wide(key.path).c_str(), RT_RCDATA);
}

namespace {

// The box's owner, which the core holds disabled while the box shows, is enabled as the box
// hides, as a modal window's is: the system then activates the owner in the box's place, and no
// other window meanwhile.
thread_local HWND boxOwner = nullptr;

LRESULT CALLBACK enableOwnerAsBoxHides(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message.message == WM_WINDOWPOSCHANGING &&
        (reinterpret_cast<const WINDOWPOS*>(message.lParam)->flags & SWP_HIDEWINDOW) &&
        GetWindow(message.hwnd, GW_OWNER) == boxOwner)
        EnableWindow(boxOwner, TRUE);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

// Comes to the front also at start-up, when no window of the program is there yet.
void ShowErrorBox(HWND owner, const std::string& title, const std::string& text) {
    boxOwner = owner;
    const HHOOK hook = owner ? SetWindowsHookExW(WH_CALLWNDPROC, &enableOwnerAsBoxHides, nullptr,
                                                 GetCurrentThreadId())
                             : nullptr;
    const int answer = MessageBoxW(owner, Wide(text).c_str(), Wide(title).c_str(),
                                   MB_OK | MB_ICONSTOP | MB_SETFOREGROUND);
    if (hook)
        UnhookWindowsHookEx(hook);
    boxOwner = nullptr;
    if (answer == 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str()); // no desktop to show it on
}

} // namespace forms::win32

std::string forms::ExecutableName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    if (const auto dot = name.find_last_of(L'.'); dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return win32::Utf8(name);
}

std::unique_ptr<forms::Platform> forms::CreatePlatform(const Identity&) {
    return std::make_unique<win32::Win32Platform>();
}

// The system's box needs no window of the program's.
void forms::ShowStartUpError(const std::string& title, const std::string& text) {
    win32::ShowErrorBox(nullptr, title, text);
}
