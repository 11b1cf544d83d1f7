// The server link.
#include "core/link.h"

#include <algorithm>

#include "core/content.h"
#include "core/maps.h"
#include "core/settings.h"
#include "platform/program.h"

std::string SEP(1, '\0');
std::string END(1, '\xED');
std::string ReceiveBuffer;
std::string ServerAddress;
std::int16_t ServerPort = 4600;

namespace {

constexpr std::uint32_t kConnectWaitMs = 3000;
constexpr std::size_t kSmallMessage = 256;

// The widest "mapdata": every number at its widest decimal text with its sign, the name at the
// length the map record keeps, each field followed by SEP, then END.
constexpr std::size_t kLongText = 11;    // -2147483648
constexpr std::size_t kIntegerText = 6;  // -32768
constexpr std::size_t kByteText = 3;     // 255
constexpr std::size_t kTileFields = 9 * (kIntegerText + 1) + (kByteText + 1) + 4 * (kLongText + 1);
constexpr std::size_t kMapHeader = (kLongText + 1) + (kNameLength + 1) + (kLongText + 1) +
                                   (kByteText + 1) + 4 * (kIntegerText + 1) + (kByteText + 1) +
                                   (kIntegerText + 1) + 3 * (kByteText + 1);
constexpr std::size_t kLargestMapData =
    sizeof "mapdata" + kMapHeader + MapWidth * MapHeight * kTileFields +
    MapNpcSlots * (kIntegerText + 1) + 1 + 4 * (kIntegerText + 1) + 1;
static_assert(kLargestMapData == 30638);

// How many bytes at the front of ReceiveBuffer are known to hold no END. Every change to the
// buffer other than appending resets it; a buffer emptied from outside is noticed by its size.
std::size_t searchedBytes = 0;
// How many bytes at the front of ReceiveBuffer belong to messages already cut; counted from there,
// searchedBytes. Zero whenever no ReceiveText call is running.
std::size_t consumedBytes = 0;
// How many ReceiveText calls are running, nested in the handlers of one another.
int receiveDepth = 0;

MessageSink& Sink() {
    static MessageSink sink;
    return sink;
}

ReceivedMessageHandler installedHandler = nullptr;

void AppendField(std::string& message, std::string_view field) {
    message += FieldText(field);
    message += SEP;
}

// Drops every byte received so far and what was known about them.
void EmptyReceiveBuffer() {
    ReceiveBuffer.clear();
    searchedBytes = 0;
    consumedBytes = 0;
}

// Whether a complete message waits behind the one whose handler runs (and yields). Once no call
// runs, what a handler that threw left behind waits for the next arrival, which a closed link
// never has: it cannot hold the close back.
bool HoldsUnhandledMessages() {
    return receiveDepth > 0 && ReceiveBuffer.find(END, consumedBytes) != std::string::npos;
}

}  // namespace

const std::size_t kReceiveBufferLimit = 32 * kLargestMapData;

pf::Socket& LinkSocket() {
    // Lives as long as the process: the program's end closes what is open without destructors.
    static pf::Socket* socket = [] {
        auto* made = new pf::Socket(nullptr, "Socket");
        // The server's last messages before its close are handled before the close is seen.
        made->HoldsUnhandled = HoldsUnhandledMessages;
        return made;
    }();
    return *socket;
}

std::string FieldText(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c != '\0' && c != '\xED') clean.push_back(c);
    }
    return clean;
}

std::string BuildMessage(std::string_view name, std::initializer_list<std::string_view> fields) {
    std::string message(name);
    message += SEP;
    for (std::string_view field : fields) AppendField(message, field);
    message += END;
    return message;
}

std::string BuildMessage(std::string_view name, const std::vector<std::string>& fields) {
    std::string message(name);
    message += SEP;
    for (const std::string& field : fields) AppendField(message, field);
    message += END;
    return message;
}

std::string BuildMessageWithoutFinalSep(std::string_view name,
                                        const std::vector<std::string>& fields) {
    std::string message = BuildMessage(name, fields);
    // Drop the SEP that stands before END.
    message.erase(message.size() - 2, 1);
    return message;
}

void InitLinkSettings() {
    SEP = std::string(1, '\0');
    END = std::string(1, '\xED');
    EmptyReceiveBuffer();
    ServerAddress = ReadIniValue("SETUP", "ServerIP", SetupIniPath());
    ServerPort = 4600;
    LinkSocket().SetRemoteHost(ServerAddress);
    LinkSocket().SetRemotePort(ServerPort);
}

bool IsConnected() {
    return LinkSocket().GetState() == pf::Socket::kConnected;
}

bool ConnectToServer() {
    if (IsConnected()) return true;
    std::uint32_t started = pf::TickCount();
    LinkSocket().Close();
    // A partial message of the closed stream would corrupt the first message of the new one.
    EmptyReceiveBuffer();
    LinkSocket().Connect();
    for (;;) {
        if (IsConnected()) return true;
        std::uint32_t elapsed = pf::TicksBetween(started, pf::TickCount());
        if (elapsed > kConnectWaitMs) {
            // Left pending, the connection could still come up while the player is told it failed.
            LinkSocket().Close();
            return false;
        }
        pf::WaitForEvents(kConnectWaitMs + 1 - elapsed);
    }
}

std::string TextToBytes(std::string_view text) {
    return std::string(text);
}

void SendToServer(std::string_view text) {
    if (!IsConnected()) return;
    LinkSocket().SendData(TextToBytes(text));
    pf::DoEvents();
}

void ReceiveSocketData(long count) {
    ReceiveText(LinkSocket().GetData(static_cast<std::size_t>(count < 0 ? 0 : count)));
}

void ReceiveText(std::string_view data) {
    // The bytes of messages already cut stay at the front while handlers run and are dropped once
    // per call: erasing each message as it is cut moved the rest of a busy buffer every time.
    if (consumedBytes > ReceiveBuffer.size()) consumedBytes = 0;
    if (consumedBytes + searchedBytes > ReceiveBuffer.size()) searchedBytes = 0;
    ReceiveBuffer += data;
    if (ReceiveBuffer.size() > consumedBytes && ReceiveBuffer[consumedBytes] == '\xBF') {
        ReceiveBuffer.erase(consumedBytes, 1);
        if (searchedBytes > 0) --searchedBytes;
    }
    // Dropped however the call ends, a sink that throws included.
    struct DropConsumed {
        DropConsumed() { ++receiveDepth; }
        ~DropConsumed() {
            ReceiveBuffer.erase(0, std::min(consumedBytes, ReceiveBuffer.size()));
            consumedBytes = 0;
            --receiveDepth;
        }
    } dropConsumed;
    // A handler may yield and a nested call may cut messages from the same buffer meanwhile, so
    // the terminator is searched for in the buffer of the moment before every cut; what any call
    // has searched already is not searched again.
    for (;;) {
        std::size_t end = ReceiveBuffer.find(END, consumedBytes + searchedBytes);
        if (end == std::string::npos) {
            // A terminator of several bytes could begin in the last bytes searched.
            std::size_t waiting = ReceiveBuffer.size() - consumedBytes;
            searchedBytes = waiting - std::min(waiting, END.size() - 1);
            break;
        }
        const std::size_t length = end - consumedBytes;
        const std::size_t first = consumedBytes;
        consumedBytes = end + END.size();
        searchedBytes = 0;
        if (length == 0) continue;
        // The message is copied out before its handler runs: a nested call may grow, and so move,
        // the buffer. A short one, as steps and chat lines are, goes on the stack.
        char small[kSmallMessage];
        std::string large;
        std::string_view message;
        if (length <= kSmallMessage) {
            std::copy_n(ReceiveBuffer.data() + first, length, small);
            message = std::string_view(small, length);
        } else {
            large.assign(ReceiveBuffer, first, length);
            message = large;
        }
        if (Sink()) {
            Sink()(std::string(message));
        } else if (installedHandler) {
            installedHandler(message);
        }
        // A handler that emptied the buffer (a new connection) leaves nothing cut to drop.
        if (consumedBytes > ReceiveBuffer.size()) consumedBytes = searchedBytes = 0;
    }
    if (ReceiveBuffer.size() - consumedBytes > kReceiveBufferLimit) {
        // No message is this long: the stream is broken, so the link is lost, and those waiting
        // on it hear so as they would of the server's close.
        EmptyReceiveBuffer();
        LinkSocket().GiveUp();
    }
}

void SetMessageSink(MessageSink sink) {
    Sink() = std::move(sink);
}

void SetReceivedMessageHandler(ReceivedMessageHandler handler) {
    installedHandler = handler;
}
