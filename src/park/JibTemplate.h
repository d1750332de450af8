#pragma once
#include <memory>
#include <string>

#include "platform/scene/GameObject.h"

// The templates placed jibs are cloned from (JibList.JibObjectModels / JibSectionModels).
//
// "Prefab/jib/NNN" (NNN the three-digit type id) is the generated model "Model/jib/NNN" with the game's
// components on it: every grind trigger ("grindEdge", "grindPipe", "grindRail", "grindBoost" under a "col"
// body) carries a GrindCol of that kind, and the warp gate's sensor "warp" carries a WarpCol. Templates are
// made on first load; a type without a model gives none.
void RegisterJibTemplates();

std::string JibTemplatePath(int id);
// The template of a jib type, or null for an id outside the catalogue. Registers the templates on first
// use; the models come from the content registered with RegisterContent().
std::shared_ptr<kt::GameObject> LoadJibTemplate(int id);
