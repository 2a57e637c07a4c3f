#include "app/scenes/DrawItScene.h"

// The DrawIt mode's objects arrive with its own flow; the scene exists so it can be entered.
void BuildDrawItScene(Scene& /*scene*/) {}
