// The server link.
#include "core/link.h"

#include "core/settings.h"
#include "dispatch/dispatcher.h"
#include "frontend/status.h"
#include "platform/form.h"
#include "platform/program.h"
#include "windows/frm_vx.h"

std::string SEP(1, '\0');
std::string END(1, '\xED');
std::string ReceiveBuffer;
std::string ServerAddress;
std::int16_t ServerPort = 4600;

namespace {

constexpr std::uint32_t kConnectWaitMs = 3000;

MessageSink& Sink() {
    static MessageSink sink;
    return sink;
}

void AppendField(std::string& message, std::string_view field) {
    message += FieldText(field);
    message += SEP;
}

}  // namespace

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

void InitSocketSettings() {
    SEP = std::string(1, '\0');
    END = std::string(1, '\xED');
    ReceiveBuffer.clear();
    ServerAddress = ReadIniValue("SETUP", "ServerIP", SetupIniPath());
    ServerPort = 4600;
    SetStatusCaption("Initializing TCP settings...");
    frmVX().Socket.SetRemoteHost(ServerAddress);
    frmVX().Socket.SetRemotePort(ServerPort);
}

bool IsConnected() { return frmVX().Socket.GetState() == pf::Socket::kConnected; }

bool ConnectToServer() {
    if (IsConnected()) return true;
    std::uint32_t started = pf::TickCount();
    frmVX().Socket.Close();
    // A partial message of the closed stream would corrupt the first message of the new one.
    ReceiveBuffer.clear();
    frmVX().Socket.Connect();
    for (;;) {
        std::uint32_t elapsed = pf::TicksBetween(started, pf::TickCount());
        if (IsConnected() || elapsed > kConnectWaitMs) return IsConnected();
        pf::WaitForEvents(kConnectWaitMs + 1 - elapsed);
    }
}

std::string TextToBytes(std::string_view text) { return std::string(text); }

void SendToServer(std::string_view text) {
    if (!IsConnected()) return;
    frmVX().Socket.SendData(TextToBytes(text));
    pf::DoEvents();
}

void ReceiveSocketData(long count) {
    ReceiveText(frmVX().Socket.GetData(static_cast<std::size_t>(count < 0 ? 0 : count)));
}

void ReceiveText(std::string_view data) {
    ReceiveBuffer += data;
    if (!ReceiveBuffer.empty() && ReceiveBuffer.front() == '\xBF') ReceiveBuffer.erase(0, 1);
    // A handler may yield and a nested call may cut messages from the same buffer meanwhile, so
    // the terminator is searched afresh before every cut.
    for (;;) {
        std::size_t end = ReceiveBuffer.find(END);
        if (end == std::string::npos) break;
        std::string message = ReceiveBuffer.substr(0, end);
        ReceiveBuffer.erase(0, end + END.size());
        if (message.empty()) continue;
        if (Sink()) {
            Sink()(message);
        } else {
            HandleServerMessage(message);
        }
    }
}

void CloseConnection() {
    frmVX().Socket.Close();
    for (const char* name :
         {"frmChars", "frmCredits", "frmDeleteAccount", "frmLogin", "frmNewAccount", "frmNewChar"}) {
        pf::Form* form = pf::FindLoadedForm(name);
        if (form && form->Visible()) form->Hide();
    }
}

void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }
