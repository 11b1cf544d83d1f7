// A server that answers a request and closes the link at once, as one on the same machine or
// network does: the answer and the close reach the client inside the yield of its own send.
#pragma once

#include <gtest/gtest.h>

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>

#include "frontend/frm_send_get_data.h"
#include "tryout/scripted_server.h"

namespace frontendtest {

// While it lives, the first status that announces a request (each of them begins with
// "Connected") arms the next yield, which is the send's own: before that yield looks at the link,
// the server receives the request, sends `reply` (raw bytes, none at all included) and closes the
// connection. On loopback both are then waiting for the client, so the yield handles them, however
// busy the machine is.
class ReplyInsideSend : public QObject {
public:
    ReplyInsideSend(testsupport::ScriptedServer& server, std::string reply)
        : server_(server), reply_(std::move(reply)), window_(&frmSendGetData()) {
        window_->installEventFilter(this);
    }
    ~ReplyInsideSend() override {
        if (window_) window_->removeEventFilter(this);
    }
    ReplyInsideSend(const ReplyInsideSend&) = delete;
    ReplyInsideSend& operator=(const ReplyInsideSend&) = delete;

    // Whether the server answered and closed from inside a yield of the client.
    bool Replied() const { return replied_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed_ || watched != window_ || event->type() != QEvent::WindowTitleChange ||
            !frmSendGetData().Caption().starts_with("Connected"))
            return false;
        armed_ = true;
        // The request goes out after this status, with no yield in between.
        expected_ = server_.ReceivedCount() + 1;
        // A yield sends the posted events before it polls the sockets.
        QMetaObject::invokeMethod(
            this, [this] { Reply(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Reply() {
        if (!server_.WaitForMessages(expected_, std::chrono::seconds(10))) {
            ADD_FAILURE() << "the request did not reach the server";
            return;
        }
        if (!reply_.empty()) {
            EXPECT_TRUE(server_.Send(reply_));
        }
        server_.CloseClient();
        replied_ = true;
    }

    testsupport::ScriptedServer& server_;
    std::string reply_;
    QPointer<QObject> window_;
    bool armed_ = false;
    bool replied_ = false;
    std::size_t expected_ = 0;
};

}  // namespace frontendtest
