#include "X11Frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

namespace forms::qt {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The connection to the X server; none away from X11, as on the offscreen platform, which
// answers as X11 too.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* x, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, false, std::uint16_t(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The property in which the manager says what the frame is, looked up once.
xcb_atom_t frameExtents(xcb_connection_t* x) {
    static const xcb_atom_t extents = atom(x, "_NET_FRAME_EXTENTS");
    return extents;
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

bool askForFrame(QWidget& window) {
    xcb_connection_t* x = connection();
    if (!x)
        return false;
    const xcb_atom_t request = atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto supported = property<xcb_atom_t>(x, root, atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return false; // no window manager, or one that makes no estimates

    // The manager answers by setting the window's property, which the window hears of.
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = xcb_window_t(window.winId());
    ask.type = request;
    xcb_send_event(x, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(x);
    return true;
}

std::optional<QMargins> promisedFrame(QWidget& window) {
    xcb_connection_t* x = connection();
    if (!x || !window.internalWinId())
        return std::nullopt;
    const auto found = property<std::uint32_t>(x, xcb_window_t(window.internalWinId()),
                                               frameExtents(x), XCB_ATOM_CARDINAL);
    if (found.size() != 4)
        return std::nullopt;
    // Left, right, top and bottom in device pixels; rounded to logical ones as Qt rounds the
    // frame it reports later, so that the two agree.
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](std::uint32_t pixels) { return int(std::lround(pixels / ratio)); };
    return QMargins(logical(found[0]), logical(found[2]), logical(found[1]), logical(found[3]));
}

bool saysFrame(const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    xcb_connection_t* x = connection();
    return x &&
           reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == frameExtents(x);
}

} // namespace forms::qt
