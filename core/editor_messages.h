// The editors' save messages: the whole edited record goes back to the server in one message.
#pragma once

#include <cstdint>

// n is the row of the table that was edited; a row outside the table raises the subscript error
// before anything is sent. Fixed texts travel without their blanks.
void SendSaveItem(std::int32_t n);
void SendSaveNpc(std::int32_t n);
void SendSaveSpell(std::int32_t n);
void SendSaveShop(std::int32_t n);
void SendSaveSign(std::int32_t n);
// Carries the NPC record n's name, say text, sprite, spawn time and behaviour; the quest editor
// saves with 1.
void SendSaveQuest(std::int32_t n);
