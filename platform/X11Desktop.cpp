#include "X11Desktop.h"

#include <QGuiApplication>

#ifdef SFERANDI_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#endif

namespace sferandi::platform {

#ifdef SFERANDI_HAVE_XCB

namespace {

// xcb hands out replies allocated with malloc.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The atoms of the given names. The requests go out together, so all of
// them cost one wait for the server, not one wait each.
template <std::size_t Count>
std::array<xcb_atom_t, Count> Atoms(xcb_connection_t* connection,
                                    const std::array<const char*, Count>& names) {
    std::array<xcb_intern_atom_cookie_t, Count> asked{};
    for (std::size_t i = 0; i < Count; ++i) {
        asked[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i])),
                                   names[i]);
    }
    std::array<xcb_atom_t, Count> atoms{};
    for (std::size_t i = 0; i < Count; ++i) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, asked[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

// The 32-bit items of a property, or nothing if it is not set.
template <class Use>
bool ReadProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                  xcb_atom_t type, Use use) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type != type) {
        return false;
    }
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return use(items, static_cast<std::size_t>(xcb_get_property_value_length(reply.get()) / 4));
}

// Qt's own connection to the X server, on the X11 platform only (the
// offscreen platform may offer the interface without a connection).
xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_get_geometry_cookie_t geometry) {
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, geometry, nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

std::optional<QMargins> AskFrameExtentsX11(WId window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || window == 0) {
        return std::nullopt;
    }
    const auto target = static_cast<xcb_window_t>(window);
    // Sent before the atoms are waited for: answered in the same round trip.
    const xcb_get_geometry_cookie_t geometry = xcb_get_geometry(connection, target);
    const auto [request, extents, supportedList] = Atoms<3>(
        connection, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"});
    const xcb_window_t root = RootOf(connection, geometry);
    const bool supported = ReadProperty(
        connection, root, supportedList, XCB_ATOM_ATOM,
        [&](const std::uint32_t* atoms, std::size_t count) {
            return std::find(atoms, atoms + count, request) != atoms + count;
        });
    if (root == XCB_WINDOW_NONE || !supported) {
        return std::nullopt;
    }

    // A value left from an earlier showing may be out of date: ask afresh.
    xcb_delete_property(connection, target, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(250);
    std::optional<QMargins> answer;
    while (!answer && Clock::now() < deadline) {
        ReadProperty(connection, target, extents, XCB_ATOM_CARDINAL,
                     [&](const std::uint32_t* sides, std::size_t count) {
                         if (count == 4) {
                             // Left, right, top, bottom.
                             answer = QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                                               static_cast<int>(sides[1]), static_cast<int>(sides[3]));
                         }
                         return count == 4;
                     });
        if (!answer) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return answer;
}

bool IsX11DestroyNotify(const QByteArray& eventType, const void* message, WId window) {
    if (eventType != "xcb_generic_event_t" || message == nullptr || window == 0) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events that another client sent.
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    return static_cast<const xcb_destroy_notify_event_t*>(message)->window ==
           static_cast<xcb_window_t>(window);
}

#else

std::optional<QMargins> AskFrameExtentsX11(WId /*window*/) { return std::nullopt; }

bool IsX11DestroyNotify(const QByteArray& /*eventType*/, const void* /*message*/, WId /*window*/) {
    return false;
}

#endif

}  // namespace sferandi::platform
