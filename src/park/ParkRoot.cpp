/*
 * Assembles the park's root object and hands back its editor, ready for the caller to initialise.
 * Templates are registered first, then loaded into the JibList, and the editor and generator are
 * linked last.
 */
#include "park/ParkRoot.h"

#include "core/DBJib.h"
#include "park/JibFootShade.h"
#include "park/JibList.h"
#include "park/JibTemplate.h"
#include "park/ParkEditor.h"
#include "park/ParkGenerator.h"
#include "park/ParkGround.h"
#include "park/RiderRescue.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kSingleTypes = 100;  // single-piece type ids 0-99
constexpr int kSectionTypes = 50;  // sections 500-549

}  // namespace

ParkEditor& CreatePark(kt::Scene& scene) {
  RegisterJibTemplates();  // the templates are served from the jib models of the content
  kt::GameObject& root = scene.CreateObject("Park");
  AddParkGround(root);
  root.AddComponent<RiderRescue>();

  JibList& list = root.AddComponent<JibList>();
  // Sized for the whole id range so that a type id is its own index. Ids outside the catalogue
  // keep an empty entry.
  list.JibObjectModels.resize(kSingleTypes);
  list.JibSectionModels.resize(kSectionTypes);
  for (int id = 0; id < kSingleTypes; ++id)
    if (DBJib::IsCatalogueId(id)) list.JibObjectModels[id] = LoadJibTemplate(id);
  // Sections are indexed from zero: entry i holds type kFirstSectionId + i.
  for (int i = 0; i < kSectionTypes; ++i) list.JibSectionModels[i] = LoadJibTemplate(ParkEditor::kFirstSectionId + i);

  ParkEditor& editor = root.AddComponent<ParkEditor>();
  ParkGenerator& generator = root.AddComponent<ParkGenerator>();
  editor.jibList = &list;
  editor.generator = &generator;
  editor.footShade = &root.AddChild("jibFootShade").AddComponent<JibFootShade>();
  // With this set, the generator skips its own lookup of the editor.
  generator.editor = &editor;
  return editor;
}
