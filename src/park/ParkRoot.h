#pragma once

namespace kt {
class Scene;
}
class ParkEditor;

// The park of the "SoloPark" scene: a root object "Park" carrying the JibList (with the template of every
// jib type, made from the jib models the content registers), the ParkEditor and the ParkGenerator, linked
// to each other, over the ground (ParkGround.h).
// The scene start-up then sets the editor's camera and calls ParkEditor::Init, which deploys the player's
// park or generates the first one.
ParkEditor& CreatePark(kt::Scene& scene);
