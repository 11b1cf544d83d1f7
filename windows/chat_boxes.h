// Clearing the game window's output boxes.
#pragma once

// Empties the chat box and the fight log of the game window from blank.rtf.
void ClearChatBoxes();
