// Text on the play area.
#include "engine/text_drawing.h"

#include <QPoint>
#include <array>

#include "core/content.h"
#include "core/maps.h"
#include "engine/chat_output.h"
#include "platform/runtime.h"
#include "platform/text_codec.h"

// Draws text on the play area in five styles and uses three of them to label NPCs and map items.
// Each style function hands its font, copy offsets and outline colour to DrawStyled, which
// prepares the device context and draws. The label functions look up a map slot, turn its tile
// position into pixels at 32 per tile and draw through the shared TextDC, which has to be set
// beforehand for anything to appear.
pf::DeviceContext* TextDC = nullptr;
std::unique_ptr<pf::Font> GameFont;

namespace {

constexpr std::array<QPoint, 4> kCross = {{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};
// The outlined style adds a fifth copy below and to the right, a shadow under the outline.
constexpr std::array<QPoint, 5> kCrossAndShadow = {{{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 2}}};
// Four copies in one colour, from 4 pixels away down to 1, join into a solid shadow towards the
// lower right.
constexpr std::array<QPoint, 4> kDeepShadow = {{{4, 4}, {3, 3}, {2, 2}, {1, 1}}};

constexpr pf::Colour kBlack = pf::Rgb(0, 0, 0);
constexpr pf::Colour kWhite = pf::Rgb(255, 255, 255);
constexpr pf::Colour kYellow = pf::Rgb(255, 255, 0);

// The style fonts are made on first use and kept: no font is made per text.
const pf::Font& SmallFont() {
    static const pf::Font font("Arial", 13);
    return font;
}
const pf::Font& ItalicFont() {
    static const pf::Font font("Arial", 16, true, true);
    return font;
}
const pf::Font& UpperSmallFont() {
    static const pf::Font font("Arial", 12);
    return font;
}

template <std::size_t N>
void DrawStyled(pf::DeviceContext* dc, const pf::Font* font, const std::array<QPoint, N>& copies,
                pf::Colour outline, int x, int y, std::string_view text, pf::Colour colour) {
    if (!dc) return;
    // The font is null until SetGameFont has run; the text is then drawn in whatever font the
    // context already holds.
    if (font) dc->SelectFont(*font);
    // The context's colour afterwards is the text's, as if the text had been drawn last.
    dc->SetTextColour(colour);
    dc->TextOutStyled(x, y, copies, outline, text);
}

// Half the name's length in 7-pixel steps, rounded as the run time stores a fraction.
int CentredLeft(double centre, std::size_t length) {
    // With the centre at 112, a name of length 5 gives 112 - 17.5 = 94.5, which becomes 94; length
    // 3 gives 101.5, which becomes 102.
    return static_cast<int>(rt::RoundHalfEven(centre - static_cast<double>(length) / 2.0 * 7.0));
}

}  // namespace

void SetGameFont(std::string_view FontName, int FontSize) {
    // Affects only the grey-outline and outlined styles; the other three have fixed fonts.
    GameFont = std::make_unique<pf::Font>(FontName, FontSize);
}

void DrawTextGreyOutline(pf::DeviceContext* DC, int X, int Y, std::string_view Text,
                         pf::Colour Colour) {
    DrawStyled(DC, GameFont.get(), kCross, pf::Rgb(192, 192, 192), X, Y, Text, Colour);
}

void DrawTextOutlined(pf::DeviceContext* DC, int X, int Y, std::string_view Text,
                      pf::Colour Colour) {
    DrawStyled(DC, GameFont.get(), kCrossAndShadow, kBlack, X, Y, Text, Colour);
}

void DrawTextSmall(pf::DeviceContext* DC, int X, int Y, std::string_view Text, pf::Colour Colour) {
    DrawStyled(DC, &SmallFont(), kCross, kBlack, X, Y, Text, Colour);
}

void DrawTextShadowItalic(pf::DeviceContext* DC, int X, int Y, std::string_view Text,
                          pf::Colour Colour) {
    DrawStyled(DC, &ItalicFont(), kDeepShadow, pf::Rgb(0, 0, 255), X, Y, Text, Colour);
}

void DrawTextUpperSmall(pf::DeviceContext* DC, int X, int Y, std::string_view Text,
                        pf::Colour Colour) {
    // Kept in a local because DrawStyled takes only a view, which must stay valid until the
    // drawing is done.
    std::string upper = pf::FromQt(pf::ToQt(Text).toUpper());
    DrawStyled(DC, &UpperSmallFont(), kCross, kBlack, X, Y, upper, Colour);
}

pf::Colour ConsoleDrawColour(long colour) {
    return ConsoleColour(colour).rgb();
}

BehaviourTag NpcBehaviourTag(long behaviour) {
    // Indexed by the behaviour number, so the order must match kNpcBehaviours. The check below
    // tests that table's range, not this array's, so a new behaviour needs a colour here as well.
    static const std::array<pf::Colour, 15> kColours = {
        ConsoleDrawColour(12),
        kWhite,
        pf::Rgb(0, 255, 0),
        pf::Rgb(0, 255, 255),
        ConsoleDrawColour(9),
        kYellow,
        ConsoleDrawColour(12),
        ConsoleDrawColour(11),
        kWhite,
        kWhite,
        ConsoleDrawColour(10),
        pf::Rgb(255, 0, 0),
        kWhite,
        kYellow,
        kWhite,
    };
    // An unknown behaviour shows its bare number in black.
    if (behaviour < kNpcBehaviours.first || behaviour > kNpcBehaviours.Last())
        return {rt::NumberText(static_cast<long long>(behaviour)), kBlack};
    return {std::string(kNpcBehaviours(behaviour).inPlay),
            kColours[static_cast<std::size_t>(behaviour)]};
}

void DrawNpcName(long index) {
    const MapNpc& npc = MapNpcs(index);
    if (!Npcs.InRange(npc.NpcNum)) return;
    // Trimmed before measuring, since padding would count towards the length and push the name to
    // the left.
    std::string name = rt::Trim(Npcs(npc.NpcNum).Name);
    int x = CentredLeft(16.0 + npc.X * 32 + npc.XOffset, name.size());
    // With Y = 5 and no offset the name is drawn at 128, one tile above the NPC's own; from number
    // 700 on it is at 96, two tiles above.
    int y = npc.Y * 32 + npc.YOffset - (npc.NpcNum >= 700 ? 64 : 32);
    DrawTextOutlined(TextDC, x, y, name, npc.NpcNum == 500 ? kYellow : kWhite);
}

void DrawNpcBehaviour(long index) {
    const MapNpc& npc = MapNpcs(index);
    if (!Npcs.InRange(npc.NpcNum)) return;
    BehaviourTag tag = NpcBehaviourTag(Npcs(npc.NpcNum).Behavior);
    // Centred at 4 pixels a character: a tag of 6 characters starts 12 pixels left of the tile's
    // middle.
    int x = 16 + npc.X * 32 + npc.XOffset - 2 * static_cast<int>(tag.text.size());
    // Both values put the tag 12 pixels below the name drawn by DrawNpcName, so the two sets of
    // numbers have to change together.
    int y = npc.Y * 32 + npc.YOffset - (npc.NpcNum >= 700 ? 52 : 20);
    DrawTextSmall(TextDC, x, y, tag.text, tag.colour);
}

void DrawMapItemName(long index) {
    const MapItem& item = MapItems(index);
    if (!Items.InRange(item.ItemNum)) return;
    std::string name = rt::Trim(Items(item.ItemNum).Name);
    int x = CentredLeft(16.0 + item.X * 32, name.size());
    DrawTextUpperSmall(TextDC, x, item.Y * 32 - 6, name, kYellow);
}
