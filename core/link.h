// The server link: the message form, connecting with a bounded wait, sending, and cutting the
// received stream into messages for the handler that start-up installs.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/socket.h"

extern std::string SEP;  // the field separator, the byte 0
extern std::string END;  // the message terminator, the byte 237
extern std::string ReceiveBuffer;
// The most that ReceiveBuffer holds without a terminator, well above the largest message the
// server sends ("mapdata"); a longer stream is no message and the link is dropped as lost.
extern const std::size_t kReceiveBufferLimit;
extern std::string ServerAddress;
extern std::int16_t ServerPort;

// The one framing routine: name, SEP, then each field followed by SEP, then END. A field never
// carries the separator or the terminator: they are dropped, so no text can end a message early.
std::string BuildMessage(std::string_view name, std::initializer_list<std::string_view> fields);
std::string BuildMessage(std::string_view name, const std::vector<std::string>& fields);
// The form of the two messages that have no SEP before END.
std::string BuildMessageWithoutFinalSep(std::string_view name,
                                        const std::vector<std::string>& fields);
// A field's text with the framing bytes taken out.
std::string FieldText(std::string_view text);

// The link's socket. The game window's data-arrival handler is the event that reads it.
pf::Socket& LinkSocket();
// The link's part of setting up the connection: the framing bytes, an empty receive buffer, and
// the server from Setup.ini on port 4600.
void InitLinkSettings();
// A connection not made within the wait is abandoned, so it cannot come up later on its own.
bool ConnectToServer();
bool IsConnected();
// Whether row `index` of Players is in use (defined with the player records).
bool IsPlaying(long index);
void SendToServer(std::string_view text);
std::string TextToBytes(std::string_view text);
void ReceiveSocketData(long count);
// What ReceiveSocketData does with the bytes it took: append, cut, dispatch. Each call searches
// only the bytes no call has searched yet.
void ReceiveText(std::string_view data);

// Where cut messages go: the handler that start-up installs (the dispatcher), unless a test
// listens instead.
using ReceivedMessageHandler = void (*)(std::string_view message);
void SetReceivedMessageHandler(ReceivedMessageHandler handler);
using MessageSink = std::function<void(const std::string&)>;
void SetMessageSink(MessageSink sink);
