// Sending the edited map as the one the own player stands on, then showing its name.
#pragma once

// Sends CurrentMap whole as the map the own player stands on, then refreshes the location label.
void SendMapData();
