// The socket control: one TCP connection whose data-arrival event fires again inside nested
// yields, because the program's whole game runs inside the handler of one earlier arrival.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// Asked with the remote host before a connection looks it up: false, and the connection fails
// without a lookup, as one to a host that cannot be found. None asks by default; the tests keep
// every connection on the machine. Returns the gate it replaced.
using ConnectGate = std::function<bool(const std::string& host)>;
ConnectGate SetConnectGate(ConnectGate gate);

class Socket : public QObject {
public:
    // The states the program tests. A lost connection changes the state, and raises CloseEvent,
    // only once every message received before it has been handled (see CloseEvent).
    enum State : int { kClosed = 0, kConnecting = 6, kConnected = 7, kClosing = 8, kError = 9 };

    Socket(QObject* owner, const char* name);
    ~Socket() override;

    void SetRemoteHost(std::string host) { remoteHost_ = std::move(host); }
    const std::string& RemoteHost() const { return remoteHost_; }
    void SetRemotePort(int port) { remotePort_ = port; }
    int RemotePort() const { return remotePort_; }

    // Starts connecting to the remote host and port; the result shows in State.
    void Connect();
    void Close();
    State GetState() const { return state_; }

    // Queues the bytes for sending; what the system does not take at once goes out as it can.
    void SendData(std::string_view bytes);

    // Takes up to `count` of the bytes that have arrived.
    std::string GetData(std::size_t count);
    std::size_t BytesWaiting() const { return received_.size(); }

    // The system's descriptor of the connection, -1 while there is none: for what only the system
    // can tell of it, such as the bytes it holds that the program has not read yet.
    int Descriptor() const { return fd_; }

    // Bytes waiting past this many mean nobody takes them: the link is dropped as a lost one. One
    // pass of reading takes no more, so a flood cannot hold the program in the read.
    static constexpr std::size_t kMaxWaiting = std::size_t{4} << 20;

    // How many data-arrival handlers run nested in the yields of one another: a server that writes
    // faster than its messages are handled would otherwise drive the handling one level deeper
    // with every write. Past it, new bytes wait unread until a handler returns; those already
    // taken are handled in order by the handlers that run.
    static constexpr int kNestedArrivals = 8;
    // Each hold that runs (a box, a menu, a modal window: HoldingWaits) raises the bound by one, so
    // that one opened at the bound still handles what comes in while the player reads it; but no
    // more than this many do, or messages that each open a box would nest one level deeper with
    // every message. A box past them shows and waits for the player, and the bytes behind it wait
    // unread until it is answered.
    static constexpr int kHoldsRaisingTheBound = 3;
    // Only the arrivals and holds above the innermost loop's wait (play's) count: those beneath it
    // cannot end while it runs, so play entered under a pile of boxes reads as play under none.
    // A loop that waits for the server's bytes must therefore be a hold, which the player can end
    // where the bound keeps the bytes back, or a loop's wait: one that is neither waits for good at
    // the bound, where nothing more is read until a handler beneath it returns
    // (SetStuckWaitListener hears of it).

    // Drops an established connection as lost, as a peer's reset would: for a reader that gives up
    // on the stream. Unlike Close, it raises CloseEvent.
    void GiveUp();

    // Fired with the number of bytes waiting whenever new bytes arrive; and, while a close waits
    // on messages the reader still holds behind a handler that never returns, once more from the
    // loop that handler runs, with no new bytes, so that the reader hands them over.
    std::function<void(std::size_t)> DataArrival;

    // Fired once an established connection is lost by no doing of the program's (the peer's close
    // or reset, a failed send, a stream given up) and every message received before that has been
    // handled: no data-arrival handler runs any more, or the only ones left run beneath the loop
    // that waits for events, which they never return to (play runs inside one). Never for the
    // program's own Close, nor for a connection that never came up.
    std::function<void()> CloseEvent;

    // The reader's answer to whether it still holds complete messages whose handlers have not
    // begun. The socket knows only bytes: without this, what data arrival was given counts as
    // handled once its handler has returned.
    std::function<bool()> HoldsUnhandled;

private:
    void OnReadable();
    void OnWritable();
    void Flush();
    // Lets go of the connection; Fail also sets the state at once, for a connection that never
    // came up.
    void Shut();
    void Fail(State state);
    void DropNotifiers();
    void RunDataArrival(std::size_t waiting);
    bool AtNestingBound() const;
    friend bool ReadingWaitsAtBound();
    // Stops reading while the handling runs at the bound of nesting, and goes on once it is below.
    void WaitAtBound();
    friend void ResumeWaitingArrivals();
    void ResumeBelowBound();
    // The connection is gone by no doing of the program's; the state and CloseEvent wait until
    // what came before it has been handled.
    void HoldClose(State state);
    // Settles a held close unless the handling of an arrival still runs; SettleAtNextYield looks
    // at the next yield instead, for a caller that goes on (a send, a reader inside its handler).
    void SettleOnceHandled();
    void SettleAtNextYield();
    void SettleClose();
    bool ReaderHolds() const { return HoldsUnhandled && HoldsUnhandled(); }
    friend void SettleHeldClosesAtLoop();
    void SettleAtLoop();

    std::string remoteHost_;
    int remotePort_ = 0;
    int fd_ = -1;
    State state_ = kClosed;
    // The state a lost connection leads to, held back while what came before it is being
    // handled; the ticket ties a deferred check to the close it belongs to.
    bool closePending_ = false;
    State pendingState_ = kClosed;
    std::uint64_t closeTicket_ = 0;
    // The event depth at which each data-arrival handler that runs began, innermost last: they
    // run nested in the yields of one another.
    std::vector<int> arrivalDepths_;
    // Reading waits until the handling is below the bound of nesting.
    bool waitingAtBound_ = false;
    std::string received_;
    std::string unsent_;
    std::unique_ptr<QSocketNotifier> readNotifier_;
    std::unique_ptr<QSocketNotifier> writeNotifier_;
};

// Told by the platform when a hold or a loop's wait begins: arrivals that waited at the bound of
// nesting may be handled inside it.
void ResumeWaitingArrivals();

// Whether the reading of some socket's bytes waits at the bound of nesting.
bool ReadingWaitsAtBound();

// Told by the platform when the handling has come back to the loop that waits for events: every
// data-arrival handler still running runs beneath it and never returns, so the messages held
// behind them are handed over from here and a held close settles.
void SettleHeldClosesAtLoop();

}  // namespace pf
