#pragma once

// The page's protocol: the events the page's listeners queue for the program and the keys and
// answers they share with it, written once, here. The build writes it into the listeners
// (events.js.in, as Script() gives it), which make every event they queue from it; the program
// reads the events by the same names. Knows nothing of the running page, so that the build's
// tool can write it.
//
// Every event has its kind, and all but the error box's OK and the clipboard's answer the window
// it is for, the data-id of the window's element (or of the site's stand-in for the main window,
// which the main window takes):
//   click      stop       a click on a button or a bit cell, by the mouse or Space let go: its
//                         data-stop
//   edit       stop, text the user changed an edit field's text: its data-stop, the whole text
//   key        answer     a key zorvik_answer_key has answered, to be followed (Packed below)
//   stroke     key, shift, control, alt, meta
//                         a key the stand-in had, to be answered as it is taken; key numbered
//                         as zorvik_answer_key's
//   close                 a click on the close box (data-close)
//   menu       item       a click on a menu's title ("1") or item ("1.0"): its data-item
//   menukey    key        a key for the menu bar, by its name (MenuKeyNamed), letters small
//   mousedown  inMenu     the mouse pressed anywhere in the window, in its menu bar or not
//   resize                the client area has a new size
//   ok                    the error box's OK
//   copied     asked, refused
//                         the clipboard's answer to the copy the program asked for (Module.zorvik's
//                         copy) by that number: refused null where it was copied, else the
//                         browser's reason
// The plain exports the listeners call, in WebPlatform.cpp; the first two at once, running no
// handler:
//   zorvik_answer_key(window, key, shift, control, alt, meta) -> the key answer, Packed
//   zorvik_focus_taken(window, stop)  a focus stop (data-stop) took the focus by the page's doing
//   zorvik_take()                       the events queued, and the tasks due

#include "MenuKeys.h"
#include "WindowRules.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace forms::web::page {

namespace field {
inline constexpr std::string_view Kind = "kind";
inline constexpr std::string_view Window = "window";
inline constexpr std::string_view Stop = "stop";
inline constexpr std::string_view Text = "text";
inline constexpr std::string_view Answer = "answer";
inline constexpr std::string_view Key = "key";
inline constexpr std::string_view Shift = "shift";
inline constexpr std::string_view Control = "control";
inline constexpr std::string_view Alt = "alt";
inline constexpr std::string_view Meta = "meta";
inline constexpr std::string_view Item = "item";
inline constexpr std::string_view InMenu = "inMenu";
inline constexpr std::string_view Asked = "asked";
inline constexpr std::string_view Refused = "refused";
} // namespace field

// An event's kind and its fields after the kind, in the order the listeners give them.
struct Event {
    std::string_view kind;
    std::array<std::string_view, 6> fields; // those after the last one used are empty
};

inline constexpr Event Click{"click", {field::Window, field::Stop}};
inline constexpr Event Edit{"edit", {field::Window, field::Stop, field::Text}};
inline constexpr Event Key{"key", {field::Window, field::Answer}};
inline constexpr Event Stroke{
    "stroke", {field::Window, field::Key, field::Shift, field::Control, field::Alt, field::Meta}};
inline constexpr Event Close{"close", {field::Window}};
inline constexpr Event Menu{"menu", {field::Window, field::Item}};
inline constexpr Event MenuKey{"menukey", {field::Window, field::Key}};
inline constexpr Event MouseDown{"mousedown", {field::Window, field::InMenu}};
inline constexpr Event Resize{"resize", {field::Window}};
inline constexpr Event Ok{"ok", {}};
inline constexpr Event Copied{"copied", {field::Asked, field::Refused}};
inline constexpr std::array Events{Click,   Edit,      Key,    Stroke, Close, Menu,
                                   MenuKey, MouseDown, Resize, Ok,     Copied};

// The keys of zorvik_answer_key and of the stand-in's strokes, numbered by their place here, by
// the names the page gives them; any other is the number after the last, Key::Other. "0" and
// "1" are what the keys of the main block and of the numeric pad give alike, and only without
// Shift.
inline constexpr std::array<std::pair<std::string_view, rules::Key>, 10> Keys{{
    {"Enter", rules::Key::Enter},
    {" ", rules::Key::Space},
    {"Tab", rules::Key::Tab},
    {"Escape", rules::Key::Escape},
    {"ArrowLeft", rules::Key::Left},
    {"ArrowRight", rules::Key::Right},
    {"ArrowUp", rules::Key::Up},
    {"ArrowDown", rules::Key::Down},
    {"0", rules::Key::Digit0},
    {"1", rules::Key::Digit1},
}};
rules::Key KeyNumbered(int number);

// The menu bar's keys by the names the page gives them. Any other key that gives one character
// is a letter, and gives that character (the listeners make letters small); any other still is
// MenuKey::Other. F10 goes to the menu bar from anywhere in a window.
inline constexpr std::array<std::pair<std::string_view, rules::MenuKey>, 8> MenuKeys{{
    {"F10", rules::MenuKey::F10},
    {"ArrowLeft", rules::MenuKey::Left},
    {"ArrowRight", rules::MenuKey::Right},
    {"ArrowUp", rules::MenuKey::Up},
    {"ArrowDown", rules::MenuKey::Down},
    {"Enter", rules::MenuKey::Enter},
    {" ", rules::MenuKey::Space},
    {"Escape", rules::MenuKey::Escape},
}};
rules::MenuStroke MenuKeyNamed(std::string_view name);

// The key answer as an int: bit 0 the key is spent, the one bit the listener reads (it then
// prevents the key's default); bits 1 and 2 what the focused cell is set to (1 for 0, 2 for 1,
// 0 for nothing); bits 3 to 16 the stop pressed, bits 17 to 30 the stop focused, each plus one,
// 0 for none. The program reads it back from the "key" event.
int Packed(const rules::KeyAnswer& answer);
rules::KeyAnswer Unpacked(int answer);

// The protocol as the listeners take it, a JSON object: {"kind": the kind's field, "events":
// {kind: [field, ...], ...}, "keys": [name, ...], "spent": the spent bit, "barKey": F10's name}.
std::string Script();

} // namespace forms::web::page
