#pragma once

// The scene the game starts in and reloads after a battle.
inline constexpr const char* kMainScene = "SoloPark";

// Registers the builders of the game's scenes with the application.
void RegisterScenes();
