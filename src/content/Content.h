#pragma once

// Registers every generated asset with the resource registry. Cheap: assets are made on first load.
void RegisterContent();

// Parts of RegisterContent, one per kind of asset.
void RegisterTextures();
void RegisterJibs();
// Rider bodies and part models ("Prefab/chara/…") and the rider's animation clips ("Anim/rider/…").
void RegisterRiders();
void RegisterClips();
