// The chat tail: the last stage of a message's dispatch, which shows the announcements, the chat
// lines of the channels the player follows and the guild lines.
#pragma once

#include <string_view>

#include "dispatch/fields.h"

// Runs for every message whose name has no handler and after the handlers that go on into it.
// Whatever the name, it consults the chat view menu and the guild panel (creating them hidden the
// first time); only the chat names have an effect.
void RunChatTail(std::string_view name, const Fields& fields);

// "godmsg": the announcement in large type, whatever the filter holds.
void HandleGodMsg(const Fields& fields);
// The seven channel names: the line, when the chat view menu lets the channel through.
void HandleChatMsg(const Fields& fields);
// "guildmsg": the line in the guild panel's chat box, only while the panel is shown.
void HandleGuildMsg(const Fields& fields);
