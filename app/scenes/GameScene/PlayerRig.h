#pragma once

class Player;

// The player: the aim point, the arm's manager at the arm's base (its frame turned so that the
// joints bend in the picture's plane) and the Player that builds arm and weapon on it.
Player* BuildPlayerRig();
