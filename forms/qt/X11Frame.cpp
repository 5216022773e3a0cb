#include "X11Frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace forms::qt {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t* x, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, false, std::uint16_t(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a property of type CARDINAL or ATOM, empty where it is not set.
template <typename Value>
std::vector<Value> property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                            xcb_atom_t type) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, false, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const Value*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / sizeof(Value)};
}

} // namespace

std::optional<QMargins> promisedFrame(QWidget& window) {
    // The offscreen platform answers as X11 too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* x = x11 ? x11->connection() : nullptr;
    if (!x)
        return std::nullopt;
    const xcb_atom_t request = atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(x, "_NET_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto supported = property<xcb_atom_t>(x, root, atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt; // no window manager, or one that makes no estimates

    // Creates the native window with its type, frame and size hints, from which the manager
    // estimates; the window stays unmapped.
    const auto id = xcb_window_t(window.winId());
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = request;
    xcb_send_event(x, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(x);

    // The manager answers by setting the property, soon even on a busy machine; past the
    // bound the window is shown with a guessed frame that is corrected once known.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    std::vector<std::uint32_t> found;
    while ((found = property<std::uint32_t>(x, id, extents, XCB_ATOM_CARDINAL)).size() != 4) {
        if (std::chrono::steady_clock::now() > end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Left, right, top and bottom in device pixels; rounded to logical ones as Qt rounds the
    // frame it reports later, so that the two agree.
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](std::uint32_t pixels) { return int(std::lround(pixels / ratio)); };
    return QMargins(logical(found[0]), logical(found[2]), logical(found[1]), logical(found[3]));
}

} // namespace forms::qt
