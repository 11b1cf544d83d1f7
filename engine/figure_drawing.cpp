// Drawing the figures of the play area.
#include "engine/figure_drawing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/content.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/rand.h"
#include "engine/surfaces.h"
#include "engine/text_drawing.h"
#include "platform/program.h"
#include "platform/runtime.h"

namespace {

// Draws each figure by pointing the shared SrcRect at a cell of a sprite, spell or item sheet and
// then copying it to a pixel position, so SrcRect has to be set before the copy is made. ColumnOf
// and CellRect turn direction, frame and picture number into that cell, while PixelX and Clamped
// turn tile and walking offset into a position. Lightning and stat bars use no sheet and are drawn
// straight on the back buffer; labels go to TextDC. Drawing a sprite also changes state: FrameOf
// clears an attack that is more than a second old.
constexpr int kCell = 32;

// Widened to 64 bits so that sums such as a timer plus 1000 cannot overflow.
std::int64_t Now() {
    return pf::TickCount();
}

// The sheet cell of a column and a pixel row range; numbers too large for a rectangle give one
// that lies outside every sheet.
pf::Rect CellRect(std::int64_t column, std::int64_t top, std::int64_t height = kCell) {
    std::int64_t left = column * kCell;
    // Both edges are checked in 64 bits before the narrowing casts below. Column 7 gives left 224
    // and right 256.
    if (left < INT32_MIN || left + kCell > INT32_MAX || top < INT32_MIN || top + height > INT32_MAX)
        return {-1, -1, -1, -1};
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
            static_cast<std::int32_t>(left + kCell), static_cast<std::int32_t>(top + height)};
}

// A top that would lie above the play area moves the picture down instead of cutting it.
int Clamped(std::int64_t top) {
    return top < 0 ? 0 : static_cast<int>(top);
}

// The walking and attack frame of a player or map NPC: 0 standing, 1 mid-step, 2 attacking. Also
// ends the attack pose once its second has passed.
template <typename Figure>
int FrameOf(Figure& figure) {
    int frame = 0;
    if (figure.Attacking != 0) {
        // The pose lasts half of the attack's second. With AttackTimer at 10000, frame 2 shows up
        // to tick 10499, frame 0 from 10500, and Attacking is cleared from 11001 on.
        frame = Now() < static_cast<std::int64_t>(figure.AttackTimer) + 500 ? 2 : 0;
    } else {
        // Up and left compare the offset with 16, down and right with -16, so the same offset can
        // give different frames: a YOffset of 10 gives 1 facing up and 0 facing down.
        switch (figure.Dir) {
            case kDirUp:
                frame = figure.YOffset < 16 ? 1 : 0;
                break;
            case kDirDown:
                frame = figure.YOffset < -16 ? 1 : 0;
                break;
            case kDirLeft:
                frame = figure.XOffset < 16 ? 1 : 0;
                break;
            case kDirRight:
                frame = figure.XOffset < -16 ? 1 : 0;
                break;
            default:
                break;
        }
    }
    // Runs whether or not Attacking is set, and after the frame is chosen, so clearing it affects
    // the next call. The 0 left in AttackTimer is what the game loop's Within and Past read as
    // long over.
    if (Now() > static_cast<std::int64_t>(figure.AttackTimer) + 1000) {
        figure.Attacking = 0;
        figure.AttackTimer = 0;
    }
    return frame;
}

// A sheet row holds three frames for each direction: Dir 2 with frame 1 is column 7. The figure
// cannot be const, because FrameOf may end its attack.
template <typename Figure>
std::int64_t ColumnOf(Figure& figure) {
    int frame = FrameOf(figure);
    return static_cast<std::int64_t>(figure.Dir) * 3 + frame;
}

// The offset shifts a walking figure off its tile: tile 5 with offset -8 gives 152.
std::int64_t PixelX(long tileX, long offset) {
    return static_cast<std::int64_t>(tileX) * kCell + offset;
}

// Copies whatever SrcRect holds at the moment. A position that does not fit an int is dropped
// rather than wrapped to a place on the screen.
void Draw(long sheet, std::int64_t x, std::int64_t y) {
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return;
    DrawSheetCell(sheet, static_cast<int>(x), static_cast<int>(y));
}

// Four copies of SrcRect around a point: above, below, left and right of it.
void DrawAround(long sheet, std::int64_t x, std::int64_t y, const std::array<int, 4>& spread) {
    Draw(sheet, x, y - spread[0]);
    Draw(sheet, x, y + spread[1]);
    Draw(sheet, x - spread[2], y);
    Draw(sheet, x + spread[3], y);
}

// Four separate distances, in the order DrawAround reads them: up, down, left, right.
std::array<int, 4> RandomSpread(int most) {
    return {Rand(1, most), Rand(1, most), Rand(1, most), Rand(1, most)};
}

// The swing and the weapon on the tile in front of a figure; nothing past the edge limits.
void DrawSwing(std::uint8_t dir, long tileX, long tileY, std::int64_t x0, std::int64_t y0,
               long weaponPicture) {
    std::int64_t x = x0;
    std::int64_t y = y0;
    // The limits are tested on the tile, not on the pixel position, and a refused direction leaves
    // before SrcRect is touched. A figure in row 1 facing up draws neither swing nor weapon.
    switch (dir) {
        case kDirUp:
            if (tileY < 2) return;
            y -= kCell;
            break;
        case kDirDown:
            if (tileY > 9) return;
            y += kCell;
            break;
        case kDirLeft:
            if (tileX < 2) return;
            x -= kCell;
            break;
        case kDirRight:
            if (tileX > 19) return;
            x += kCell;
            break;
        default:
            return;
    }
    SrcRect = {0, 0, kCell, kCell};
    Draw(kSpellSheet, x, y);
    // The weapon comes second so that it lies over the swing, and it needs its own SrcRect.
    // Picture 3 starts at pixel row 96 of the item sheet; picture 0 means no weapon.
    if (weaponPicture > 0) {
        SrcRect = CellRect(0, static_cast<std::int64_t>(weaponPicture) * kCell);
        Draw(kItemSheet, x, y);
    }
}

// Draws one spell cell around both the caster and its target. The random numbers are taken before
// the checks, so a call uses up the same amount of them even when it draws nothing.
void DrawSpellEffect(long player, long spell, int most) {
    int column = Rand(0, 1);
    std::array<int, 4> spread = RandomSpread(most);
    Player& caster = Players(player);
    if (spell < 1 || caster.Target < 1) return;
    if (!Spells.InRange(spell)) return;
    SrcRect = CellRect(column, static_cast<std::int64_t>(Spells(spell).Pic) * kCell);
    std::int64_t px = PixelX(caster.X, caster.XOffset);
    // The caster's effect is raised 4 pixels like its sprite, while the target's below is not. In
    // row 0 the result of -4 becomes 0.
    int py = Clamped(static_cast<std::int64_t>(caster.Y) * kCell + caster.YOffset - 4);
    std::int64_t tx = 0;
    int ty = 0;
    // Target is a map NPC slot for type 1 and a player row for type 0. With another type, or a
    // number out of range, even the caster's half is left out.
    if (caster.TargetType == 1) {
        if (!MapNpcs.InRange(caster.Target)) return;
        const MapNpc& target = MapNpcs(caster.Target);
        tx = PixelX(target.X, target.XOffset);
        ty = Clamped(static_cast<std::int64_t>(target.Y) * kCell + target.YOffset);
    } else if (caster.TargetType == 0) {
        if (!Players.InRange(caster.Target)) return;
        const Player& target = Players(caster.Target);
        tx = PixelX(target.X, target.XOffset);
        ty = Clamped(static_cast<std::int64_t>(target.Y) * kCell + target.YOffset);
    } else {
        return;
    }
    // Both groups share one cell and one spread, so caster and target show the same pattern.
    DrawAround(kSpellSheet, px, py, spread);
    DrawAround(kSpellSheet, tx, ty, spread);
}

// The measured length is passed apart from the text, so a caller can centre on a fixed length. A
// negative lift moves the label up.
void DrawLabel(long player, const std::string& text, std::size_t measured, int lift,
               pf::Colour colour, bool italic = false) {
    const Player& row = Players(player);
    // Centres the text on the middle of the tile, reckoning 8 pixels a character: on tile 5 with
    // no offset, 6 characters start at 160 + 16 - 24 = 152.
    std::int64_t left = PixelX(row.X, row.XOffset) + 16 - 4 * static_cast<std::int64_t>(measured);
    // Unlike sprites, labels are not clamped, so one over a figure in the top row can get a
    // negative y.
    std::int64_t y0 = static_cast<std::int64_t>(row.Y) * kCell + row.YOffset - 4;
    if (italic) {
        DrawTextShadowItalic(TextDC, static_cast<int>(left), static_cast<int>(y0 + lift), text,
                             colour);
    } else {
        DrawTextOutlined(TextDC, static_cast<int>(left), static_cast<int>(y0 + lift), text, colour);
    }
}

// A console colour from a list by a rank; black outside the list.
template <std::size_t N>
pf::Colour RankColour(const std::array<int, N>& colours, long rank) {
    // The rank is checked before it becomes an index. In a list of seven, rank 6 is the last that
    // has a colour.
    if (rank < 0 || rank >= static_cast<long>(N)) return pf::Rgb(0, 0, 0);
    return ConsoleDrawColour(colours[static_cast<std::size_t>(rank)]);
}

}  // namespace

void DrawPlayer(long player) {
    Player& row = Players(player);
    std::int64_t column = ColumnOf(row);
    // The sprite number picks a row of 32 pixels: sprite 4 starts at 128.
    SrcRect = CellRect(column, static_cast<std::int64_t>(row.Sprite) * kCell);
    Draw(kSpriteSheet, PixelX(row.X, row.XOffset),
         Clamped(static_cast<std::int64_t>(row.Y) * kCell + row.YOffset - 4));
}

// Uses the same position and frame as DrawPlayer but a cell 16 rows high, so the lower half of the
// sprite is missing.
void DrawPlayerTopHalf(long player) {
    Player& row = Players(player);
    std::int64_t column = ColumnOf(row);
    SrcRect = CellRect(column, static_cast<std::int64_t>(row.Sprite) * kCell, 16);
    Draw(kSpriteSheet, PixelX(row.X, row.XOffset),
         Clamped(static_cast<std::int64_t>(row.Y) * kCell + row.YOffset - 4));
}

void DrawNpc(long slot) {
    MapNpc& npc = MapNpcs(slot);
    // Number 0 marks an empty slot. The range test has to come before Npcs is read for the sprite.
    if (npc.NpcNum <= 0 || !Npcs.InRange(npc.NpcNum)) return;
    bool tall = npc.NpcNum >= 700;
    std::int64_t column = ColumnOf(npc);
    // Sprite numbers count single 32-pixel rows for tall NPCs too, so a tall one takes up two:
    // Sprite 10 covers rows 320 to 383.
    SrcRect = CellRect(column, static_cast<std::int64_t>(Npcs(npc.NpcNum).Sprite) * kCell,
                       tall ? 2 * kCell : kCell);
    int top = Clamped(static_cast<std::int64_t>(npc.Y) * kCell + npc.YOffset - 4);
    // Near the top edge a tall NPC would start above the play area: it is left to the second
    // drawing over the players.
    Draw(kSpriteSheet, PixelX(npc.X, npc.XOffset), tall ? top - kCell : top);
}

void DrawTallNpc(long slot) {
    MapNpc& npc = MapNpcs(slot);
    if (npc.NpcNum <= 0 || !Npcs.InRange(npc.NpcNum)) return;
    std::int64_t column = ColumnOf(npc);
    std::int64_t spriteTop = static_cast<std::int64_t>(Npcs(npc.NpcNum).Sprite) * kCell;
    // The 36 is the usual lift of 4 plus the extra tile of height. In row 3 this gives 60, the
    // same top that DrawNpc reaches.
    std::int64_t t = static_cast<std::int64_t>(npc.Y) * kCell + npc.YOffset - 36;
    std::int64_t x = PixelX(npc.X, npc.XOffset);
    // With room above, just the upper 32 rows are drawn again, so the head covers players while
    // the feet stay behind them.
    if (t > -4) {
        SrcRect = CellRect(column, spriteTop);
        Draw(kSpriteSheet, x, t);
    } else if (t >= -35) {
        // The top would be cut off, so the whole sprite is moved down to 0. Row 1 without an
        // offset gives -4 and comes here.
        SrcRect = CellRect(column, spriteTop, 2 * kCell);
        Draw(kSpriteSheet, x, 0);
    } else {
        // In row 0 without an offset, t is -36 and the upper half lies wholly outside, so the
        // lower half alone is drawn.
        SrcRect = CellRect(column, spriteTop + kCell);
        Draw(kSpriteSheet, x, 0);
    }
}

void DrawPlayerAttack(long player) {
    const Player& row = Players(player);
    DrawSwing(row.Dir, row.X, row.Y, PixelX(row.X, row.XOffset),
              static_cast<std::int64_t>(row.Y) * kCell + row.YOffset - 4, row.WeaponPic);
}

// The tile comes from the caller, while direction, offsets and weapon come from the slot; the two
// have to belong to the same NPC.
void DrawNpcAttack(long slot, long x, long y) {
    const MapNpc& npc = MapNpcs(slot);
    long weaponPicture = 0;
    if (npc.WeaponItem >= 1) {
        // A weapon outside the item table is left out; the swing is still drawn.
        weaponPicture = Items.InRange(npc.WeaponItem) ? Items(npc.WeaponItem).Pic : 0;
    }
    DrawSwing(npc.Dir, x, y, PixelX(x, npc.XOffset),
              static_cast<std::int64_t>(y) * kCell + npc.YOffset - 4, weaponPicture);
}

void DrawPlayerSpell(long player, long spell) {
    DrawSpellEffect(player, spell, 32);
}

void DrawPlayerSpellLarge(long player, long spell) {
    DrawSpellEffect(player, spell, 64);
}

// Takes a picture number, not a spell number. Target is read as a player row here, and without a
// valid one nothing is drawn around the NPC either.
void DrawNpcSpell(long slot, long picture) {
    int column = Rand(0, 1);
    std::array<int, 4> spread = RandomSpread(32);
    const MapNpc& npc = MapNpcs(slot);
    SrcRect = CellRect(column, static_cast<std::int64_t>(picture) * kCell);
    if (npc.Target < 1 || !Players.InRange(npc.Target)) return;
    const Player& target = Players(npc.Target);
    DrawAround(kSpellSheet, PixelX(target.X, target.XOffset),
               Clamped(static_cast<std::int64_t>(target.Y) * kCell + target.YOffset - 4), spread);
    DrawAround(kSpellSheet, PixelX(npc.X, npc.XOffset),
               Clamped(static_cast<std::int64_t>(npc.Y) * kCell + npc.YOffset), spread);
}

void DrawLightning(long x, long y) {
    pf::Surface* buffer = BackBuffer();
    // One value serves for both red and green, so the colour runs from pure blue to a pale blue.
    int c = Rand(0, 200);
    int r = Rand(0, 32);
    int e = Rand(0, 31);
    if (!buffer) return;
    buffer->SetForeColour(pf::Rgb(c, c, 255));
    buffer->SetFillColour(pf::Rgb(c, c, 255));
    // L is the jittered start of the bolt, M the middle of the tile, W and E lie 16 pixels outside
    // it. For x = 5, M is 176, W 144 and E 208.
    const int L = static_cast<int>(x * kCell + r);
    const int M = static_cast<int>(x * kCell + 16);
    const int W = static_cast<int>(x * kCell - 16);
    const int E = static_cast<int>(x * kCell + 48);
    const int Y = static_cast<int>(y);
    // The main stroke has a random length: row 5 with e = 10 ends at 82.
    const int strike = Y * e + 32;
    buffer->DrawEllipse(L, 0, M, strike);
    // The forks go down in stages scaled by the row, so they end near the struck tile: for row 5
    // the last ones reach 182, inside that tile's 160 to 191.
    const std::array<std::array<int, 4>, 15> lines = {{
        {L, 0, M, strike},
        {L, 0, M, strike},
        {L - 32, 0, M, strike},
        {L + 32, 0, M, strike},
        {L, 0, M, strike},
        {L, 0, E, Y * 4 + 32},
        {L, 0, W, Y * 4 + 32},
        {L, Y * 4, W, Y * 8 + 32},
        {L, Y * 4, E, Y * 8 + 32},
        {L, Y * 9 + 32, E, Y * 13 + 32},
        {L, Y * 9 + 32, W, Y * 13 + 32},
        {L, Y * 13 + 32, E, Y * 20 + 32},
        {L, Y * 13 + 32, W, Y * 20 + 32},
        {L, Y * 20 + 32, E, Y * 30 + 32},
        {L, Y * 20 + 32, W, Y * 30 + 32},
    }};
    for (const auto& line : lines) buffer->DrawLine(line[0], line[1], line[2], line[3]);
}

int BarWidth(long value, long maximum) {
    // Leaving here keeps a maximum of 0 out of the division.
    if (maximum <= 0 || value <= 0) return 0;
    // 50 of 80 gives 20 pixels. Halves go to the even number, so 5 of 64 (2.5) gives 2, and 1 of
    // 100 rounds to no bar at all.
    double width =
        rt::RoundHalfEven(static_cast<double>(value) / static_cast<double>(maximum) * 32);
    return static_cast<int>(std::min(width, 32.0));
}

void DrawPlayerBars() {
    pf::Surface* buffer = BackBuffer();
    if (!buffer) return;
    const Player& row = Players(OwnIndex);
    const int x0 = static_cast<int>(PixelX(row.X, row.XOffset));
    const int y0 = row.Y * kCell + row.YOffset;
    struct Bar {
        long value;
        long maximum;
        int top;
        pf::Colour colour;
    };
    // Tops are 3 pixels apart but the boxes are 4 high, so each bar overlaps the next by one row.
    const std::array<Bar, 3> bars = {{
        {row.HP, row.MaxHP, 28, pf::Rgb(255, 0, 0)},
        {row.MP, row.MaxMP, 31, pf::Rgb(0, 0, 255)},
        {row.SP, row.MaxSP, 34, pf::Rgb(255, 255, 0)},
    }};
    // Without a maximum there is no share to show: such a bar is left out.
    buffer->SetFillColour(pf::Rgb(32, 32, 32));
    // The dark backgrounds are all drawn before the coloured parts. In a single run, the
    // background of one bar would cover the last row of the bar above it.
    for (const Bar& bar : bars) {
        if (bar.maximum > 0) buffer->DrawBox(x0, y0 + bar.top, x0 + 32, y0 + bar.top + 4);
    }
    for (const Bar& bar : bars) {
        buffer->SetFillColour(bar.colour);
        int width = BarWidth(bar.value, bar.maximum);
        if (width > 0) buffer->DrawBox(x0, y0 + bar.top, x0 + width, y0 + bar.top + 4);
    }
}

// Uses the first row of the spell sheet with a spread of at most 10, so the copies stay close to
// the player.
void DrawPlayerSparkles(long player) {
    int column = Rand(0, 1);
    std::array<int, 4> spread = RandomSpread(10);
    const Player& row = Players(player);
    SrcRect = CellRect(column, 0);
    DrawAround(kSpellSheet, PixelX(row.X, row.XOffset),
               Clamped(static_cast<std::int64_t>(row.Y) * kCell + row.YOffset - 4), spread);
}

void DrawPlayerName(long player) {
    static constexpr std::array<int, 7> kByAccess = {7, 15, 4, 10, 9, 3, 14};
    const Player& row = Players(player);
    std::string name = GetPlayerName(player);
    // A nonzero PK overrides the colour of the access rank.
    pf::Colour colour = row.PK != 0 ? ConsoleDrawColour(12) : RankColour(kByAccess, row.Access);
    DrawLabel(player, name, name.size(), -20, colour);
}

void DrawPlayerGuild(long player) {
    static constexpr std::array<int, 8> kByGuildAccess = {13, 2, 10, 3, 11, 14, 15, 12};
    std::string guild = GetPlayerGuildName(player);
    // Name, guild and title are lifted by 20, 32 and 44, which leaves 12 pixels for each line.
    DrawLabel(player, guild, guild.size(), -32,
              RankColour(kByGuildAccess, Players(player).GuildAccess));
}

void DrawPlayerTitle(long player) {
    std::string title = GetPlayerTitle(player);
    DrawLabel(player, title, title.size(), -44, ConsoleDrawColour(10));
}

void DrawPlayerAfk(long player) {
    // Centred as three characters however long the text is, so a longer text runs on to the right.
    DrawLabel(player, GetPlayerAfkText(player), 3, 0, ConsoleDrawColour(11));
}

void DrawPlayerLevelUp(long player) {
    DrawLabel(player, "LEVEL", 5, -6, ConsoleDrawColour(11), true);
}

void DrawPlayerHealthState(long player) {
    std::string state = GetPlayerHealthState(player);
    // Black stays for a state that matches none of the words. The comparison is exact, so these
    // spellings must agree with what GetPlayerHealthState returns.
    pf::Colour colour = pf::Rgb(0, 0, 0);
    if (state == "Healthy") colour = ConsoleDrawColour(2);
    if (state == "Hurt") colour = ConsoleDrawColour(10);
    if (state == "Wounded") colour = ConsoleDrawColour(12);
    if (state == "Dieing") colour = ConsoleDrawColour(4);
    DrawLabel(player, state, state.size(), 1, colour);
}
