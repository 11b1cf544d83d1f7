// The item a store, stall or combine slot is shown as while it holds nothing.
#pragma once

// The record keeps 0 for an empty slot; lists and pictures show this item's name and picture.
inline constexpr long EmptySlotItem = 1200;
