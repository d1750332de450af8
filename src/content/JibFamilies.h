#pragma once
#include <memory>

#include "content/JibCatalogueTable.h"
#include "platform/scene/GameObject.h"

// The model of one single-piece jib type (below 500), generated from its row of the catalogue.
std::shared_ptr<kt::GameObject> BuildSinglePieceModel(const JibType& type);
// The model of a section (500 and above): copies of its pieces' models under one root.
std::shared_ptr<kt::GameObject> BuildSectionModel(const JibType& type);

// The name a jib model's root carries: "jib_" and the three-digit type id, so that characters 4-6 hold the
// type id like the names of placed jibs and section pieces do.
std::string JibModelName(int id);
// Resource path of a jib model: "Model/jib/" and the three-digit type id.
std::string JibModelPath(int id);
