// Each monitor's density: the calls of Windows 10 1607 and later, looked up once; older systems
// scale by the screen's density.

#include "Win32Backend.h"

namespace forms::win32 {

namespace {

// Entry points of user32 looked up by name. Each one is null where the system lacks it, and
// callers then fall back to the older call.
struct DpiCalls {
    using ForWindow = UINT(WINAPI*)(HWND);
    using AdjustRect = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    using Metrics = int(WINAPI*)(int, UINT);
    using Parameters = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    using SetAwareness = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    ForWindow forWindow;
    AdjustRect adjustRect;
    Metrics metrics;
    Parameters parameters;
    SetAwareness setAwareness;

    static const DpiCalls& get() {
        // Looked up once, on the first call; a function-local static is initialised only once,
        // even with threads.
        static const DpiCalls calls = [] {
            const HMODULE user32 = GetModuleHandleW(L"user32.dll");
            // find casts through void* to the pointer type of its first argument; that argument's
            // value is never used.
            auto find = [user32]<class Call>(Call, const char* name) {
                return reinterpret_cast<Call>(
                    reinterpret_cast<void*>(GetProcAddress(user32, name)));
            };
            return DpiCalls{find(ForWindow{}, "GetDpiForWindow"),
                            find(AdjustRect{}, "AdjustWindowRectExForDpi"),
                            find(Metrics{}, "GetSystemMetricsForDpi"),
                            find(Parameters{}, "SystemParametersInfoForDpi"),
                            find(SetAwareness{}, "SetProcessDpiAwarenessContext")};
        }();
        return calls;
    }
};

} // namespace

// The manifest makes the program aware of each monitor's density; this covers a copy started
// without it. Older systems lack the call, and Wine refuses it.
void BecomeDpiAware() {
    if (const auto set = DpiCalls::get().setAwareness)
        set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

int ScreenDpi() {
    // Horizontal pixels per inch of the whole screen, for systems without a per-window density.
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int DpiOf(HWND hwnd) {
    if (const auto forWindow = DpiCalls::get().forWindow)
        return int(forWindow(hwnd));
    return ScreenDpi();
}

int SystemMetric(int index, int dpi) {
    if (const auto metrics = DpiCalls::get().metrics)
        return metrics(index, UINT(dpi));
    // Without the per-density call the metric is the system's own, and dpi is ignored.
    return GetSystemMetrics(index);
}

LOGFONTW MessageFont(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    // cbSize must be set before either call. If a call fails, the zeroed structure's font is
    // returned.
    if (const auto parameters = DpiCalls::get().parameters)
        parameters(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, UINT(dpi));
    else
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return metrics.lfMessageFont;
}

void AdjustFrame(RECT& client, DWORD style, bool menu, DWORD exStyle, int dpi) {
    if (const auto adjust = DpiCalls::get().adjustRect)
        adjust(&client, style, menu, exStyle, UINT(dpi));
    else
        AdjustWindowRectEx(&client, style, menu, exStyle);
}

} // namespace forms::win32
