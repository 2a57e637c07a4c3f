#pragma once

class Scene;

// The kit's leaderboard example: the panel over a plain backdrop, with a button that adds
// points (the player climbs) and one that closes the panel.
void BuildLeaderboardScene(Scene& scene);
