#pragma once

// Registers every generated asset with the resource registry. Cheap: assets are made on first load.
void RegisterContent();

// Parts of RegisterContent, one per kind of asset.
void RegisterTextures();
void RegisterJibs();
// Rider bodies and part models ("Prefab/chara/…") and the rider's animation clips ("Anim/rider/…").
void RegisterRiders();
void RegisterClips();
// Sounds under "Sounds/…": the riding effects, the interface's effects and the music tracks.
void RegisterRidingSounds();
void RegisterInterfaceSounds();
void RegisterMusic();
// The wardrobe: part models ("Prefab/chara/head_…", "tops_…", "pants_…", "shoes_thin") and their textures
// ("Texture/heads/…", "tops/", "pants/", "shoes/", "decks/", "persons/", and the default face "Texture/ui/thm0").
void RegisterRiderParts();
void RegisterWearTextures();
