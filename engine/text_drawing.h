// Text on the play area: the game font, the five outlined and shadowed styles, and the names and
// tags shown for the NPC or map item under the mouse.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/surface.h"

// The back buffer's text context, held by the game loop during the label phase of a pass.
extern pf::DeviceContext* TextDC;
extern std::unique_ptr<pf::Font> GameFont;

// Makes the game font once; later calls replace it.
void SetGameFont(std::string_view FontName, int FontSize);

// Each selects its font, draws its outline or shadow copies, then the text in `Colour` with its
// top-left corner at (X, Y). Nothing happens without a context.
void DrawTextGreyOutline(pf::DeviceContext* DC, int X, int Y, std::string_view Text,
                         pf::Colour Colour);
void DrawTextOutlined(pf::DeviceContext* DC, int X, int Y, std::string_view Text,
                      pf::Colour Colour);
void DrawTextSmall(pf::DeviceContext* DC, int X, int Y, std::string_view Text, pf::Colour Colour);
void DrawTextShadowItalic(pf::DeviceContext* DC, int X, int Y, std::string_view Text,
                          pf::Colour Colour);
// The text in capitals, its outline copies too.
void DrawTextUpperSmall(pf::DeviceContext* DC, int X, int Y, std::string_view Text,
                        pf::Colour Colour);

// A console colour 0..15 as a drawing colour; raises the invalid-argument error outside.
pf::Colour ConsoleDrawColour(long colour);

// The tag shown under an NPC for its behaviour, and its colour.
struct BehaviourTag {
    std::string text;
    pf::Colour colour;
};
BehaviourTag NpcBehaviourTag(long behaviour);

// Map NPC slot 1..20 and map item slot 1..20; an NPC or item number outside its table draws
// nothing.
void DrawNpcName(long index);
void DrawNpcBehaviour(long index);
void DrawMapItemName(long index);
