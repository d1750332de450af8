#pragma once

// The scene the game starts in and reloads after a battle.
inline constexpr const char* kMainScene = "SoloPark";

// Gallery scenes of generated content are named "gallery/" + the gallery's name.
inline constexpr const char* kGalleryPrefix = "gallery/";

// Registers the builders of the game's scenes with the application.
void RegisterScenes();
// One per scene; RegisterScenes calls them all.
void RegisterSoloPark();
void RegisterUiGallery();
void RegisterClipGallery();
void RegisterJibGallery();
void RegisterParkGallery();
void RegisterGrindGallery();
void RegisterWearGallery();
