// What the player does to the world besides walking and fighting: the search requests of clicks on
// the play area, the place actions on the player's tile, a look at another player's shop, and the
// tool actions.
#pragma once

// "search" and "search_right" for the tile under a pixel of the play area; nothing off the map.
// Button and Shift are not read.
void SendSearch(long Button, long Shift, float X, float Y);
void SendSearchRight(long Button, long Shift, float X, float Y);

// Place actions: each needs its kind of tile under the player and closes the windows of the others.
void ActionBank();
void ActionGamble();
void ActionInvest();
void ActionRocks();
void ActionCombine();
void ActionQuest();
void ActionBind();

// Opens the shop of the targeted player.
void ActionShop();

// Tool actions: each uses the first tool of its kind in the inventory.
void ActionMine();
void ActionFish();
void ActionPickpocket();
void ActionFarm();
void ActionSmith();
void ActionDig();
