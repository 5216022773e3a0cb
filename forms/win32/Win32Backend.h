#pragma once

// The native Win32 backend of forms: user32, gdi32 and comctl32 (version 6, through the
// program's manifest), and COM with oleacc for screen readers, nothing else. Private to the
// backend and its tests; the only header of forms that includes windows.h. The window is in
// Win32Window.cpp, its controls in Win32Controls.cpp, what the system says of each monitor's
// density in Win32Dpi.cpp, the icons in Win32Icons.cpp, the fonts in Win32Fonts.cpp, the
// clipboard in Win32Clipboard.cpp, the rest in Win32Platform.cpp.
//
// [X] Platform: the executable's name (GetModuleFileNameW), the event loop (GetMessageW,
//     waiting without polling), Quit, tasks posted to a message-only window, which every loop
//     dispatches (menus' and MessageBoxW's too), the error box (MessageBoxW, OK and
//     the stop icon, owned by the window that was active, in front), at start-up the same box
//     without an owner, or one line on standard error where there is no desktop; failures in the
//     system's words (FormatMessageW); built-in files from the executable's resources (RCDATA named
//     by the key's path; an icon's group, RT_GROUP_ICON named by the icon's name, as its file);
//     UTF-8 texts as UTF-16.
// [X] Windows: a sizeable frame, or a fixed dialog frame with a close box only; at the designed
//     place or where the form's placement puts the frame on the primary monitor, both in layout
//     pixels at the window's density; the frame in layout pixels; the layout's client size below
//     the menu bar, its new sizes reported; the icon as large and small icon, each made from the
//     group's RT_ICON images at its size; the background colour; a native menu with its '&'
//     letters; modal showing, owned by the window that was active, in the one event loop; the
//     error box the system's, whose loop is the system's; the close box reports the closing, the
//     window stays until freed; the activation reported once the system has given the window its
//     focus, the window's own focus where the core puts it; brought to the front as it is
//     activated.
// [X] Minimise and maximise boxes: the layout's (WS_MINIMIZEBOX, WS_MAXIMIZEBOX).
// [X] Layout: each control's child window where the core lays it out, its layout pixels scaled
//     to the window's density; one that overlaps controls before it in its parent's list above
//     them; shown and hidden as the core says (ShowWindow), with what it holds.
// [X] Labels: STATIC child windows, so that screen readers read them; opaque in their colour, in
//     their font colour, no '&' letters; their texts measured as the static control draws them,
//     on one line (to the last pixel of ink) or broken between words, in the layout pixels that
//     hold them, for the core to lay them out.
// [X] Buttons: BUTTON child windows, the hand cursor; the focus (taken while the window is
//     active) and the default frame (BS_DEFPUSHBUTTON) where the core puts them, the focus a
//     click gives reported; keys (Enter, Space, Tab, Esc, the arrows, 0 and 1 of the main block
//     and the numeric pad) handed to the core before the focused control sees them, Space left
//     to the button.
// [X] Edit fields: EDIT child windows of one line (ES_AUTOHSCROLL), at most the layout's number of
//     characters (EM_LIMITTEXT), in its font and colours; all of the text selected (EM_SETSEL)
//     and the focus where the core puts them; the user's changes (EN_CHANGE) and the focus a
//     click gives reported; the keys the core leaves them edit.
// [X] Bit cells: BUTTON child windows drawn by their parent (BS_OWNERDRAW, WM_DRAWITEM), the
//     caption centred in a thin raised edge, a marked one's red in a red frame one pixel wide;
//     the spoken name as the window's text, which screen readers read as the button's name; a
//     click and Space press them, a quick second click too; the focus as a button's.
// [X] Live labels: each new caption heard as it comes: the system's events for a changed name
//     and a changed live region (NotifyWinEvent), the label a polite live region to UI
//     Automation (its LiveSetting annotated, which Wine's oleacc does not keep).
// [X] Panels: filled with their colour inside their two bevels (DrawEdge); the hint, as it
//     changes, as the window's text, which screen readers read as the panel's name.
// [X] Images: the decoded picture, stretched without smoothing or at its own size; the layout's
//     hint as the window's text, which screen readers read as the picture's name.
// [X] Screen readers: a dialog's window has the dialog role, a picture the graphic one, a bit
//     cell the push button one, a panel read as one line the static text one with what it holds
//     hidden, so that it is read as one line (oleacc's dynamic annotation, which Wine's oleacc
//     does not keep).
// [X] Fonts and colours: the face the core chooses among those whose font has a glyph for
//     every character of a caption (GetGlyphIndicesW), at the layout's pixel height; the
//     system's message font where none has, or a layout names none; system colours from
//     GetSysColor.
// [ ] Font colours of buttons: native buttons draw their captions in the system's colours.
// [X] Character sets: the layout's, as each font's (RUSSIAN_CHARSET for a Russian one).
// [X] Density: positions, sizes and font heights scaled by the window's DPI over 96; at a new
//     density (WM_DPICHANGED) the window takes the place the system suggests, its fonts and
//     icons are made again and the core lays it out anew.
// [X] Clipboard: the text as CF_UNICODETEXT, its lines ended CR LF, and the HTML as the registered
//     "HTML Format" with its header of byte offsets, both at once, owned by the platform's own
//     window; a refusal in the system's words.
// [ ] The program's identity (version, desktop name): Windows reads it from the resources.

#include "Backend.h"
#include "WindowRules.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
// The system's own names (cursors, resource types) in UTF-16, as every call here takes them.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
// The backend interface names its own CreateWindow.
#undef CreateWindow

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A built-in file from the executable's resources: an icon's group named by the icon, raw data
// named by its path otherwise.
std::optional<std::string> BuiltInResource(const BuiltInKey& key);
// A resource's bytes, or nothing where the executable has no such resource.
std::optional<std::string> Resource(const wchar_t* name, const wchar_t* type);

// What the system says of an error code, without its line break.
std::string SystemErrorText(DWORD error);
// "<what> cannot be created: " and the system's text of the last error.
std::string CannotBeCreated(const std::string& what);

// Registers one of the backend's window classes, with the arrow cursor and the icons a window
// of the class shows, where it has them; fails with the system's reason.
void RegisterWindowClass(HINSTANCE instance, WNDPROC proc, const wchar_t* name,
                         HICON icon = nullptr, HICON smallIcon = nullptr);
void UnregisterWindowClass(HINSTANCE instance, const wchar_t* name);

// The error box: OK and the stop icon, in front; on standard error where there is no desktop.
void ShowErrorBox(HWND owner, const std::string& title, const std::string& text);

// The clipboard's "HTML Format" of a fragment: the header of byte offsets (Version:0.9,
// StartHTML, EndHTML, StartFragment, EndFragment) and a page in UTF-8 around the fragment,
// marked by the comments that start and end it (Win32Clipboard.cpp).
std::string HtmlFormat(std::string_view fragment);
// Puts the text and the HTML on the clipboard at once, the owner owning it; the system's reason
// where it cannot, and nothing of the content on the clipboard then.
CopyOutcome PutOnClipboard(HWND owner, const ClipboardContent& content);

// An RGB value with its high byte dropped (so clDefault is black), a system colour from
// GetSysColor.
COLORREF ToColourRef(zorvik::TColor colour);

// Handles one message as the program's event loop does: a form window's keys first, then
// the usual translation and dispatch.
void HandleMessage(MSG& message);

// Each monitor's density, through the calls of Windows 10 1607 and later where the system has
// them, else the screen's (Win32Dpi.cpp).
void BecomeDpiAware();
int ScreenDpi();
int DpiOf(HWND hwnd);
int SystemMetric(int index, int dpi);
// The system's message font at a density.
LOGFONTW MessageFont(int dpi);
// The frame around a client area at a density.
void AdjustFrame(RECT& client, DWORD style, bool menu, DWORD exStyle, int dpi);

// The image of an icon group that the system takes for the size, made that size from its
// RT_ICON; null where the group is cut short or names no image the executable has.
HICON IconOfSize(IconFile group, int width, int height);

// A window's large and small icon, made from an icon group at a density; none without one.
class Win32Icons {
public:
    Win32Icons() = default;
    Win32Icons(IconFile group, int dpi);
    ~Win32Icons();
    Win32Icons(Win32Icons&& other) noexcept;
    Win32Icons& operator=(Win32Icons&& other) noexcept;

    HICON Big() const { return m_big; }
    HICON Small() const { return m_small; }

    // A window class for each icon and density, registered with the icons made at it: the
    // system takes a class's icon as it makes the window, where an icon set afterwards would be
    // taken again (under Wine, made into the X window's icon once more). Kept until the
    // platform ends.
    static std::wstring ClassFor(HINSTANCE instance, WNDPROC proc, std::wstring_view base,
                                 const std::string& icon, IconFile group, int dpi);
    static void UnregisterClasses(HINSTANCE instance);

private:
    void destroy();

    HICON m_big = nullptr;
    HICON m_small = nullptr;
};

// A memory surface that text is drawn on to be looked at, made once for a window's measuring.
class Win32Scratch {
public:
    Win32Scratch() = default;
    ~Win32Scratch();
    Win32Scratch(const Win32Scratch&) = delete;
    Win32Scratch& operator=(const Win32Scratch&) = delete;

    HDC Dc();
    // The DC with a surface of at least this size selected, filled white there; its pixels as
    // XRGB rows of Stride() each, or null when no surface can be had.
    const std::uint32_t* Surface(int width, int height);
    int Stride() const { return m_width; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_original = nullptr;
    void* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
};

// A window's fonts, each made once at each density (Win32Fonts.cpp).
class Win32Fonts {
public:
    // The form's class names the layout in what fails.
    Win32Fonts(const std::string& formClass, Win32Scratch& scratch);
    ~Win32Fonts();
    Win32Fonts(const Win32Fonts&) = delete;
    Win32Fonts& operator=(const Win32Fonts&) = delete;

    // The layout's font at the density in the face the core chooses for the text.
    HFONT For(const layout::Font& font, std::wstring_view text, int dpi);
    // Frees the fonts made at other densities, which no control has any longer.
    void KeepOnly(int dpi);

private:
    HFONT made(const layout::Font& font, int dpi);

    struct Key {
        std::string name;
        int height;
        layout::Charset charset;
        int dpi;
        bool operator==(const Key&) const = default;
    };
    const std::string& m_formClass;
    Win32Scratch& m_scratch;
    std::vector<std::pair<Key, HFONT>> m_fonts;
};

class Win32Window;

// A control's child window, what every kind of control has: placed where the core lays it out,
// in the window's pixels at its density. Each kind makes the window, of its class and style; it
// goes with the control.
class Win32ControlWindow : public ControlPeer {
public:
    virtual ~Win32ControlWindow();
    Win32ControlWindow(const Win32ControlWindow&) = delete;
    Win32ControlWindow& operator=(const Win32ControlWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    const layout::Control& Layout() const { return m_layout; }
    Win32Window& Form() const { return m_form; }

    // The control of one of our child windows, or null.
    static Win32ControlWindow* Of(HWND hwnd);

    void Place(const layout::Rect& bounds) override;
    void SetVisible(bool visible) override;
    // Its window has a new density: what the kind draws at one is made again at it.
    virtual void Rescaled() {}

protected:
    Win32ControlWindow(Win32Window& form, const layout::Control& layout, HWND parent,
                       const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
    // At the bounds' place, of this size in the window's pixels.
    void placeAt(const layout::Rect& bounds, int width, int height);
    // A focus stop's: the focus it takes by the platform's doing, a click's, is reported as it
    // is taken. BS_NOTIFY would say as much of a button, but it turns a quick second click into
    // a double click that presses nothing.
    void reportFocus();

    Win32Window& m_form;
    const layout::Control& m_layout;
    HWND m_hwnd = nullptr;

private:
    static LRESULT CALLBACK focusReported(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR control);
};

// A label or a button: a native control's text, in the layout's font or one that has every
// character of it.
class Win32TextWindow : public Win32ControlWindow {
public:
    // The font of the new density.
    void Rescaled() override;

protected:
    Win32TextWindow(Win32Window& form, const layout::Control& layout, HWND parent,
                    const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
    // The text it draws, in a font that has every character of it; and that text as the
    // window's too.
    void takeCaption(std::string_view text);
    void setText(std::string_view text);

    HFONT m_font = nullptr;
    std::wstring m_caption;

private:
    void setFont();
};

// A STATIC window, so that screen readers read it; '&' is a letter like any. A live one tells
// them of each new caption as it comes: its name has changed, and so has a live region.
class Win32Label : public Win32TextWindow, public LabelPeer {
public:
    Win32Label(Win32Window& form, const layout::Control& layout, HWND parent);

    void SetCaption(std::string_view text) override;
    void SetFontColour(zorvik::TColor colour) override;
    // As the static control draws it, in layout pixels that hold all of it.
    rules::Size TextSize(int width) override;
    // Where a side is as long as its text was measured, in the window's pixels the text's own
    // length, which the layout pixels that hold it may overshoot at a density other than 96.
    void Place(const layout::Rect& bounds) override;
    // Colours it for WM_CTLCOLORSTATIC: its font colour on its own background.
    HBRUSH Colour(HDC dc) const;

private:
    zorvik::TColor m_fontColour;
    rules::Size m_textHeld;   // the text as last measured, in the layout pixels that hold it
    rules::Size m_textPixels; // and in the window's pixels
};

// A BUTTON window, built without the default frame; it says when a click gives it the focus.
class Win32Button : public Win32TextWindow, public ButtonPeer {
public:
    Win32Button(Win32Window& form, const layout::Control& layout, HWND parent);

    void SetCaption(std::string_view text) override;
    void SetEnabled(bool enabled) override;
    void Focus() override;
    void ShowDefault(bool framed) override;
};

// An EDIT window of one line that scrolls along its text, taking at most the layout's number of
// characters; in its font and colours. It reports the user's changes of its text, not the
// program's, and the focus that a click gives it.
class Win32Edit : public Win32TextWindow, public EditPeer {
public:
    Win32Edit(Win32Window& form, const layout::Control& layout, HWND parent);

    void SetText(std::string_view text) override;
    void SelectAll() override;
    void Focus() override;
    // Colours it for WM_CTLCOLOREDIT: its font colour on its own background.
    HBRUSH Colour(HDC dc) const;
    // EN_CHANGE: its text has changed.
    void Changed();

private:
    bool m_setting = false; // the program is setting its text
};

// A BUTTON window drawn by its parent (BS_OWNERDRAW, WM_DRAWITEM): its caption centred on its
// parent's colour within a thin raised edge, sunk while pressed, with the focus rectangle; a
// marked one in red within a red frame one pixel wide. Its window's text is its spoken name, which
// screen readers take as its name. Clicks and Space press it as a button is pressed; a quick
// second click is a press of its own, not a double click.
class Win32Cell : public Win32TextWindow, public CellPeer {
public:
    Win32Cell(Win32Window& form, const layout::Control& layout, HWND parent);

    void SetCaption(std::string_view text) override;
    void SetMarked(bool marked) override;
    void SetSpokenName(std::string_view name) override;
    void Focus() override;
    // Draws it as WM_DRAWITEM asks.
    void Draw(const DRAWITEMSTRUCT& item) const;
    // What it shows, and in what colour.
    std::string Caption() const;
    COLORREF TextColour() const;

private:
    static LRESULT CALLBACK subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR cell);

    bool m_marked = false;
};

// A control of a window class of the backend's own, which paints itself: a panel or an image.
class Win32PaintedWindow : public Win32ControlWindow {
public:
    static void RegisterClasses(HINSTANCE instance);
    static void UnregisterClasses(HINSTANCE instance);

protected:
    using Win32ControlWindow::Win32ControlWindow;
    virtual void paint(HDC dc) const = 0;
    // Whether what it paints covers it all, so that no background is filled first.
    virtual bool coversBackground() const { return false; }

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// Filled with its colour inside its two bevels (DrawEdge), and holds controls as its form does.
// Its text is its hint, what screen readers read of it.
class Win32Panel : public Win32PaintedWindow, public PanelPeer {
public:
    Win32Panel(Win32Window& form, const layout::Control& layout, HWND parent);

    void SetHint(std::string_view hint) override;

protected:
    void paint(HDC dc) const override;
};

// The decoded picture, stretched without smoothing or at its own size; none without a picture.
class Win32Image : public Win32PaintedWindow {
public:
    Win32Image(Win32Window& form, const layout::Control& layout, HWND parent,
               const Bitmap* picture);

protected:
    void paint(HDC dc) const override;
    bool coversBackground() const override;

private:
    void makePicture(const Bitmap& picture);

    // The picture as a top-down BGR DIB, its rows padded to four bytes.
    BITMAPINFO m_info{};
    std::vector<BYTE> m_bits;
};

// A form's top-level window with all its controls.
class Win32Window : public WindowPeer {
public:
    Win32Window(const layout::Form& form, const Pictures& pictures, IconFile icon,
                WindowEvents& events);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    ControlPeer* Control(std::string_view name) override;
    LabelPeer* Label(std::string_view name) override;
    ButtonPeer* Button(std::string_view name) override;
    PanelPeer* Panel(std::string_view name) override;
    EditPeer* Edit(std::string_view name) override;
    CellPeer* Cell(std::string_view name) override;
    // The child window of the layout's control of that name, or null.
    Win32ControlWindow* ControlWindow(std::string_view name) const;
    void Show() override;
    void Close() override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsActive() const override;
    void Activate() override;
    void FocusWindow() override;
    layout::Rect Frame() const override;
    void ShowModal(WindowPeer* owner) override;

    HWND Handle() const { return m_hwnd; }
    const layout::Form& Layout() const { return m_layout; }
    WindowEvents& Events() const { return m_events; }
    // One of our form windows, or null.
    static Win32Window* Of(HWND hwnd);
    static void RegisterClasses(HINSTANCE instance);
    static void UnregisterClasses(HINSTANCE instance);

    // Layout pixels in this window's pixels, and a rectangle of the screen back in layout pixels;
    // the fewest layout pixels that hold so many of this window's.
    int Scale(int pixels) const;
    layout::Rect Unscaled(const RECT& r) const;
    int Holding(int pixels) const;
    // The layout's font at this window's density, in the face the core chooses for the text.
    HFONT Font(const layout::Font& font, std::wstring_view text);
    HBRUSH Brush(zorvik::TColor colour);
    Win32Scratch& Measuring() { return m_scratch; }
    // Fills a window of this form with a colour, as its background.
    void Fill(HWND hwnd, HDC dc, zorvik::TColor colour);

    // A key, before the message reaches the focused control, as the core answers it; false
    // where the message goes on.
    bool HandleKey(WPARAM key);
    // What a form and a panel do alike for the controls they hold.
    bool HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    HMENU makeMenu();
    // The class the window is made of at that density: its icon's, or the plain one.
    std::wstring windowClass(int dpi) const;
    void setIcons();
    void setClientSize();
    void rescale(int dpi, const RECT& suggested);
    // Tells the core the client area's size, in layout pixels.
    void resized(int width, int height);
    void addControls(const std::vector<layout::Control>& controls, HWND parent,
                     const Pictures& pictures);
    std::unique_ptr<Win32ControlWindow> makeControl(const layout::Control& control, HWND parent,
                                                    const Pictures& pictures);
    // Where the form's placement puts the frame on the primary monitor.
    void place();
    void closed();
    void destroy();

    const layout::Form& m_layout;
    WindowEvents& m_events;
    HWND m_hwnd = nullptr;
    int m_dpi = 96;
    std::vector<const layout::MenuItem*> m_menuItems; // by command id, from 1
    std::vector<std::unique_ptr<Win32ControlWindow>> m_controls;
    std::vector<std::uint8_t> m_icon; // the icon's group, its images made again at each density
    Win32Icons m_icons;               // set where the window's class has none of this density
    Win32Scratch m_scratch;
    Win32Fonts m_fonts;
    std::vector<std::pair<COLORREF, HBRUSH>> m_brushes;
    bool m_modal = false; // shown modally and not closed since
};

} // namespace forms::win32
