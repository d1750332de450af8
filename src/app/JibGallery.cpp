// "gallery/jibs": every jib type laid out in rows under the sun, each with its type id on a plate in
// front of it. Small pieces stand at the front, the big ones behind.
#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/GalleryStage.h"
#include "app/Scenes.h"
#include "content/JibCatalogueTable.h"
#include "park/JibTemplate.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"

namespace {

struct Footprint {
  glm::vec3 min{1e30f}, max{-1e30f};
};

// The drawn extent of a template, in its own frame.
void Measure(const kt::GameObject& node, const glm::mat4& toRoot, Footprint& f) {
  if (const auto* r = node.GetComponent<kt::MeshRenderer>(); r && r->mesh)
    for (int c = 0; c < 8; ++c) {
      const kt::Mesh& m = *r->mesh;
      const glm::vec3 p(c & 1 ? m.boundsMax.x : m.boundsMin.x, c & 2 ? m.boundsMax.y : m.boundsMin.y,
                        c & 4 ? m.boundsMax.z : m.boundsMin.z);
      const glm::vec3 w(toRoot * glm::vec4(p, 1.0f));
      f.min = glm::min(f.min, w);
      f.max = glm::max(f.max, w);
    }
  for (const auto& child : node.children()) {
    const kt::Transform& t = child->transform();
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.0f), t.localScale());
    Measure(*child, toRoot * local, f);
  }
}

// Seven-segment digits: which of the segments a-g (bits 0-6) each digit lights.
constexpr int kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// A plate with the type id lying on the ground, the digits' tops away from the camera (at -z).
void AddLabel(kt::Scene& scene, int id, const glm::vec3& at) {
  constexpr float h = 1.5f, w = 0.8f, t = 0.2f, depth = 0.06f, space = 0.4f;
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder b(*mesh);
  const std::string digits = std::to_string(id);
  const float width = static_cast<float>(digits.size()) * (w + space) + space;
  // Lying flat, the label's -z is up: the plate just above the ground, the digits on it.
  b.AddBox({0, h * 0.5f, -0.01f}, {width, h + 2 * space, 0.02f});
  b.BeginSubmesh();
  for (size_t i = 0; i < digits.size(); ++i) {
    const int mask = kSegments[digits[i] - '0'];
    const float x = -width * 0.5f + space + static_cast<float>(i) * (w + space);
    const glm::vec3 o(x, 0.0f, -0.02f - depth * 0.5f);
    const glm::vec3 across(w, t, depth), upright(t, h * 0.5f, depth);
    const glm::vec3 seg[7][2] = {{o + glm::vec3(w * 0.5f, h, 0), across},           {o + glm::vec3(w, h * 0.75f, 0), upright},
                                 {o + glm::vec3(w, h * 0.25f, 0), upright},         {o + glm::vec3(w * 0.5f, 0, 0), across},
                                 {o + glm::vec3(0, h * 0.25f, 0), upright},         {o + glm::vec3(0, h * 0.75f, 0), upright},
                                 {o + glm::vec3(w * 0.5f, h * 0.5f, 0), across}};
    for (int s = 0; s < 7; ++s)
      if (mask & (1 << s)) b.AddBox(seg[s][0], seg[s][1]);
  }
  b.Finish();
  kt::GameObject& label = scene.CreateObject("label_" + std::to_string(id));
  label.transform().SetPosition(at);
  label.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  auto plate = kt::Material::Make("label_plate", {0.16f, 0.17f, 0.20f, 1.0f});
  auto ink = kt::Material::Make("label_digits", {1.0f, 1.0f, 1.0f, 1.0f});
  ink->unlit = true;
  auto& r = label.AddComponent<kt::MeshRenderer>(mesh, plate);
  r.materials.push_back(ink);
}

void BuildJibGallery(kt::Scene& scene) {
  RegisterJibTemplates();
  auto& light = scene.System<kt::Lighting>();
  light.shadowExtent = 260.0f;
  light.fogStart = 250.0f;
  light.fogEnd = 700.0f;

  AddGalleryFloor(scene, "ground", 400.0f, "Texture/jib/floor_02", 5.0f).SetTag("Ground");

  // A grid in id order, read like a page: the first row at the back (the top of the picture). Pieces larger
  // than a cell are shown shrunk to fit it.
  constexpr int kColumns = 16;
  constexpr float kCellX = 7.0f, kCellZ = 8.5f, kFit = 4.4f;
  std::vector<int> ids;
  for (const JibType& type : JibTypes()) ids.push_back(type.id);
  const int rows = (static_cast<int>(ids.size()) + kColumns - 1) / kColumns;
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto model = LoadJibTemplate(ids[i]);
    if (!model) continue;
    Footprint f;
    Measure(*model, glm::mat4(1.0f), f);
    const float extent = std::max({f.max.x - f.min.x, f.max.z - f.min.z, f.max.y - f.min.y});
    const float shrink = std::min(1.0f, kFit / extent);
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    const glm::vec3 cell((column - (kColumns - 1) * 0.5f) * kCellX, 0.0f, (rows - 1 - row) * kCellZ);
    const glm::vec3 middle = (f.min + f.max) * 0.5f * shrink;
    kt::GameObject& jib = scene.Instantiate(*model);
    // A quarter turn's third, so that slopes and sides both show from the camera.
    constexpr float kTurn = -30.0f;
    const glm::vec3 turned = glm::vec3(glm::rotate(glm::mat4(1.0f), glm::radians(kTurn), glm::vec3(0, 1, 0)) *
                                       glm::vec4(middle, 1.0f));
    jib.transform().SetLocalScale(glm::vec3(shrink));
    jib.transform().SetEulerAngles({0.0f, kTurn, 0.0f});
    jib.transform().SetPosition(cell + glm::vec3(-turned.x, 0.0f, 1.2f - turned.z));
    AddLabel(scene, ids[i], cell + glm::vec3(0.0f, 0.01f, -kCellZ * 0.5f + 0.1f));
  }

  const glm::vec3 centre(0.0f, 0.0f, (rows - 1) * kCellZ * 0.5f);
  AddGalleryCamera(scene, centre + glm::vec3(0.0f, 74.0f, -17.0f), centre + glm::vec3(0.0f, 0.0f, -1.0f)).farClip = 900.0f;
}

}  // namespace

void RegisterJibGallery() { kt::Application::RegisterScene(std::string(kGalleryPrefix) + "jibs", BuildJibGallery); }
