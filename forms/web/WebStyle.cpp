#include "WebLooks.h"
#include "WebMarkup.h"

namespace forms::web {

namespace {

// The frame's parts around the client area: what the sheet draws, and what a frame's size is
// reckoned by before the page has laid it out.
constexpr int Border = 1;
constexpr int Padding = 3;
constexpr int CaptionHeight = 18;
constexpr int MenuBarHeight = 18;

const char* const Rules = R"css(
.zv-desktop { position: relative; }
.zv-window { position: absolute; box-sizing: border-box; padding: var(--zv-padding);
  background: #d4d0c8; border: var(--zv-border) solid;
  border-color: #d4d0c8 #404040 #404040 #d4d0c8;
  box-shadow: inset 1px 1px #fff, inset -1px -1px #808080; outline: none; }
.zv-window.zv-placed { position: fixed; }
.zv-title { display: flex; align-items: center; height: var(--zv-caption); padding: 0 2px;
  gap: 3px; background: linear-gradient(to right, #808080, #b5b5b5); color: #d4d0c8;
  font: bold 11px var(--zv-faces); white-space: pre; }
.zv-active > .zv-title { background: linear-gradient(to right, #0a246a, #a6caf0); color: #fff; }
.zv-title img { width: 16px; height: 16px; }
.zv-title span { flex: 1; overflow: hidden; }
.zv-close { width: 16px; height: 14px; padding: 0; border: 1px solid;
  border-color: #fff #404040 #404040 #fff; background: #d4d0c8 url("data:image/svg+xml,\
%3Csvg xmlns='http://www.w3.org/2000/svg' width='8' height='7'%3E%3Cpath d='M0 0L8 7M8 0L0 7' \
stroke='black' stroke-width='1.6'/%3E%3C/svg%3E") center no-repeat; }
.zv-menubar { display: flex; height: var(--zv-menubar); font: 12px var(--zv-faces);
  user-select: none; }
.zv-menu { position: relative; }
.zv-menu > [role="menuitem"] { padding: 2px 6px; cursor: default; outline: none; }
.zv-popup { position: absolute; left: 0; top: var(--zv-menubar); z-index: 1; min-width: 120px;
  padding: 2px; background: #d4d0c8; border: 1px solid; border-color: #fff #404040 #404040 #fff; }
.zv-popup[hidden] { display: none; }
.zv-popup > [role="menuitem"] { padding: 3px 16px; white-space: pre; outline: none; }
.zv-menu [role="menuitem"]:focus, .zv-lit { background: #0a246a; color: #fff; }
.zv-client { position: relative; overflow: hidden; }
.zv-resizable { resize: both; }
.zv-client * { box-sizing: border-box; }
.zv-label, .zv-client button, .zv-panel, .zv-client canvas, .zv-client input {
  position: absolute; margin: 0; }
.zv-spoken { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%);
  white-space: nowrap; }
.zv-label { line-height: normal; white-space: pre; overflow: visible; }
.zv-label.zv-wrap { white-space: pre-wrap; }
.zv-client button { padding: 0; color: var(--zv-text, #000); background: #d4d0c8; border: 1px solid;
  border-color: #fff #404040 #404040 #fff; box-shadow: inset -1px -1px #808080; }
.zv-client button:active:not(:disabled) { border-color: #404040 #fff #fff #404040;
  box-shadow: inset 1px 1px #808080; }
.zv-client button:focus-visible, .zv-client button:focus, .zv-client button.zv-focus {
  outline: 1px dotted #000;
  outline-offset: -4px; }
.zv-client button:disabled { color: #808080; text-shadow: 1px 1px #fff; }
.zv-client button.zv-default { box-shadow: inset -1px -1px #808080, 0 0 0 1px #000; }
.zv-client button.zv-default:active:not(:disabled) { box-shadow: inset 1px 1px #808080,
  0 0 0 1px #000; }
.zv-client canvas { image-rendering: pixelated; }
.zv-client input { padding: 0 3px; border: none; outline: none; color: var(--zv-text, #000);
  box-shadow: inset 1px 1px #808080, inset -1px -1px #fff, inset 2px 2px #404040,
  inset -2px -2px #d4d0c8; }
.zv-client button.zv-cell, .zv-client button.zv-cell:active:not(:disabled) {
  border-color: #808080; box-shadow: none; }
.zv-client button.zv-cell:focus, .zv-client button.zv-cell.zv-focus { outline-offset: -3px; }
.zv-client button.zv-cell.zv-marked { color: #f00; border-color: #f00; }
.zv-box-text { margin: 0; padding: 12px 16px 8px 60px; min-height: 32px; white-space: pre-wrap;
  font: 12px var(--zv-faces); min-width: 120px; max-width: 420px; }
.zv-box { padding-bottom: 0; }
.zv-stop { position: absolute; left: 16px; top: 32px; width: 32px; height: 32px;
  border-radius: 50%; background: #d00000; }
.zv-stop::before, .zv-stop::after { content: ""; position: absolute; left: 7px; top: 14px;
  width: 18px; height: 4px; background: #fff; transform: rotate(45deg); }
.zv-stop::after { transform: rotate(-45deg); }
.zv-box-buttons { text-align: center; padding: 4px 0 8px; }
.zv-box-buttons button { position: static; width: 75px; height: 23px; }
)css";

} // namespace

const std::string& StyleSheet() {
    // The faces of the window's own parts are those of a layout that names none; the page's own
    // text takes them too.
    static const std::string sheet =
        "\n:root { --zv-faces: " + CssFaces("") + "; --zv-border: " + CssPixels(Border) +
        "; --zv-padding: " + CssPixels(Padding) + "; --zv-caption: " + CssPixels(CaptionHeight) +
        "; --zv-menubar: " + CssPixels(MenuBarHeight) + "; }" + Rules;
    return sheet;
}

rules::Size FrameSize(const layout::Form& form) {
    const int edges = 2 * (Border + Padding);
    return {form.clientWidth + edges,
            form.clientHeight + edges + CaptionHeight + (form.menus.empty() ? 0 : MenuBarHeight)};
}

} // namespace forms::web
