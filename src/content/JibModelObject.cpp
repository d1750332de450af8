/*
 * Turns a JibShape and a look into a game object that can be drawn, collided with, ground on and
 * picked by touch. MakeJibModel merges the shape's surfaces into one mesh on the root, then adds
 * the solid collider, a body with a trigger for each grind line, and the step plates. The touch
 * box comes last because it is measured from what the tree draws by then. AddRootTouchBox does
 * that measuring for an existing object, and CopyModelTree repeats a finished tree under another
 * object.
 */
#include "content/JibModelObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace {

// The grind trigger around a grind line, in the "col" body's frame (its z scaled to the line's length):
// wide enough to catch a board crossing at an angle, from a little below the line to well above it.
constexpr glm::vec2 kTriggerSection(0.9f, 0.8f);
// With a height of 0.8 this centre makes the trigger span from 0.25 below the line to 0.55 above
// it.
constexpr glm::vec3 kTriggerCenter(0.0f, 0.15f, 0.0f);
// The trigger reaches this far (metres) past each end of the line: a rider rolling into a rail's end
// reaches the trigger a physics step or two before its body would meet the end of the bar, so the board
// is put onto the rail's end instead of bumping into it.
constexpr float kTriggerBeyondEnds = 0.4f;

// The first name stays bare and later ones count from 1: "col", "col (1)", "col (2)".
std::string Numbered(const std::string& base, size_t i) {
  return i == 0 ? base : base + " (" + std::to_string(i) + ")";
}

// Appends `part` as a new submesh. Its indices count from its own first vertex, so they are
// shifted by the vertices already present: after 24 vertices, index 5 becomes 29. The attribute
// arrays run in parallel, so parts must fill the same ones or later entries would slip out of
// line.
void AppendMesh(kt::Mesh& into, const kt::Mesh& part) {
  const uint32_t base = static_cast<uint32_t>(into.positions.size());
  const uint32_t first = static_cast<uint32_t>(into.indices.size());
  into.positions.insert(into.positions.end(), part.positions.begin(), part.positions.end());
  into.normals.insert(into.normals.end(), part.normals.begin(), part.normals.end());
  into.uvs.insert(into.uvs.end(), part.uvs.begin(), part.uvs.end());
  into.colors.insert(into.colors.end(), part.colors.begin(), part.colors.end());
  for (uint32_t i : part.indices) into.indices.push_back(base + i);
  into.submeshes.push_back({first, static_cast<uint32_t>(part.indices.size())});
}

// The body sits at the middle of the line with its z axis pointing from a to b. Only z is scaled,
// by the line's length, so a box of depth 1 reaches exactly from end to end while widths and
// heights stay in metres.
void AddGrindBody(kt::GameObject& root, const JibGrindLine& line, size_t index) {
  kt::GameObject& col = root.AddChild(Numbered("col", index));
  col.SetTag("GrindCollider");
  const glm::vec3 along = line.b - line.a;
  col.transform().SetLocalPosition((line.a + line.b) * 0.5f);
  col.transform().SetLocalRotation(kt::Transform::LookRotation(glm::normalize(along)));
  col.transform().SetLocalScale({1.0f, 1.0f, glm::length(along)});
  auto& body = col.AddComponent<kt::BoxCollider>();
  body.SetSize({line.solid.x, line.solid.y, 1.0f});
  // Lowered by half its height so that the top face lies on the grind line.
  body.SetCenter({0.0f, -line.solid.y * 0.5f, 0.0f});

  kt::GameObject& trigger = col.AddChild(GrindTriggerName(line.kind));
  trigger.SetTag("GrindCollider");
  auto& box = trigger.AddComponent<kt::BoxCollider>();
  box.SetTrigger(true);
  const float length = glm::length(along);
  // The trigger inherits the body's z scale, so the extra reach is divided by the length. A 4 m
  // line gives 1 + 0.8 / 4 = 1.2, which scales back to 4.8 m, or 0.4 m past each end.
  box.SetSize({kTriggerSection.x, kTriggerSection.y, length > 0.0f ? 1.0f + 2.0f * kTriggerBeyondEnds / length : 1.0f});
  box.SetCenter(kTriggerCenter);
}

// Step plates of one flight share an object; each plate is a box.
void AddPlates(kt::GameObject& root, const JibShape& shape, const JibMaterials& materials) {
  if (shape.plates().empty()) return;
  kt::GameObject& flight = root.AddChild("runPlate");
  flight.SetTag("RunPlate");
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder builder(*mesh);
  // The plates are drawn as one mesh with one material, but each keeps its own collider.
  for (const JibStepPlate& plate : shape.plates()) {
    builder.AddBox(plate.center, plate.size);
    auto& box = flight.AddComponent<kt::BoxCollider>();
    box.SetCenter(plate.center);
    box.SetSize(plate.size);
  }
  builder.Finish();
  flight.AddComponent<kt::MeshRenderer>(mesh, materials[static_cast<int>(JibSlot::Steel)]);
}

// Starts inside out, so the first point added sets both corners. Add moves all axes together,
// which is why empty() need only look at x.
struct Box {
  glm::vec3 min{1e30f}, max{-1e30f};
  void Add(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  bool empty() const { return min.x > max.x; }
};

// Bounds of everything drawn below `object`, in `object`'s frame.
void DrawnBounds(const kt::GameObject& node, const glm::mat4& toObject, Box& box) {
  if (const auto* renderer = node.GetComponent<kt::MeshRenderer>(); renderer && renderer->mesh) {
    const kt::Mesh& m = *renderer->mesh;
    // The bits of c pick the corner: 5 (binary 101) takes max x, min y, max z. All eight are
    // needed, since under a rotation any of them may become the outermost.
    for (int c = 0; c < 8; ++c) {
      const glm::vec3 corner(c & 1 ? m.boundsMax.x : m.boundsMin.x, c & 2 ? m.boundsMax.y : m.boundsMin.y,
                             c & 4 ? m.boundsMax.z : m.boundsMin.z);
      box.Add(glm::vec3(toObject * glm::vec4(corner, 1.0f)));
    }
  }
  for (const auto& child : node.children()) {
    const kt::Transform& t = child->transform();
    // Scale applies first, then rotation, then translation. The starting object's own transform is
    // never included, which keeps the result in its frame.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.0f), t.localScale());
    DrawnBounds(*child, toObject * local, box);
  }
}

// The box is a trigger and is left disabled, so it has to be enabled before it can be used for
// picking.
void AddTouchBox(kt::GameObject& on, const Box& bounds) {
  auto& box = on.AddComponent<kt::BoxCollider>();
  box.SetTrigger(true);
  // The centre comes from the bounds before widening, so a thin rail's box grows equally to both
  // sides: 0.1 x 0.1 x 4 becomes 0.6 x 0.6 x 4.
  box.SetCenter((bounds.min + bounds.max) * 0.5f);
  // Thin rails get a box at least a hand wide, so that a finger finds them.
  box.SetSize(glm::max(bounds.max - bounds.min, glm::vec3(0.6f)));
  box.SetEnabled(false);
}

}  // namespace

const char* GrindTriggerName(JibGrind kind) {
  switch (kind) {
    case JibGrind::Pipe: return "grindPipe";
    case JibGrind::Rail: return "grindRail";
    case JibGrind::Boost: return "grindBoost";
    case JibGrind::Edge:
    case JibGrind::None: break;
  }
  // Edge and None share this name, as would a value outside the enum.
  return "grindEdge";
}

std::shared_ptr<kt::GameObject> MakeJibModel(const std::string& name, const JibShape& shape, JibLook look,
                                             JibTouch touch) {
  auto root = std::make_shared<kt::GameObject>(name);
  root->SetTag("Jib");
  if (IsGlowLook(look)) root->SetLayer(kt::LayerIndex("Glow"));
  const JibMaterials& materials = MaterialsOf(look);

  auto mesh = std::make_shared<kt::Mesh>();
  std::vector<std::shared_ptr<kt::Material>> used;
  // A submesh and its material are added in the same pass and empty slots are skipped for both, so
  // the nth material belongs to the nth submesh. Breaking that pairing would paint surfaces with
  // the wrong finish.
  for (int slot = 0; slot < static_cast<int>(JibSlot::Count); ++slot) {
    const kt::Mesh& part = shape.surface(static_cast<JibSlot>(slot));
    if (part.indices.empty()) continue;
    AppendMesh(*mesh, part);
    used.push_back(materials[slot]);
  }
  if (!used.empty()) {
    // DrawnBounds reads these bounds further down, so they must be current before the touch box is
    // made.
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    auto& renderer = root->AddComponent<kt::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = std::move(used);
  }
  if (!shape.solidIndices().empty())
    root->AddComponent<kt::MeshCollider>().SetMesh(shape.solidVertices(), shape.solidIndices());

  for (size_t i = 0; i < shape.grinds().size(); ++i) AddGrindBody(*root, shape.grinds()[i], i);
  AddPlates(*root, shape, materials);

  // Runs after the plates so that the box covers them too. Grind bodies have no renderer and don't
  // count, and a model that draws nothing gets no box.
  if (touch != JibTouch::None) {
    Box bounds;
    DrawnBounds(*root, glm::mat4(1.0f), bounds);
    if (!bounds.empty()) {
      if (touch == JibTouch::Root) {
        AddTouchBox(*root, bounds);
      } else {
        // The child's transform is left untouched, so bounds measured in the root's frame fit it
        // as they are.
        kt::GameObject& pick = root->AddChild("touchCol");
        pick.SetTag("JibRail");
        AddTouchBox(pick, bounds);
      }
    }
  }
  return root;
}

// Call this once the object's children are in place, since later ones would not be covered. Each
// call adds another box.
void AddRootTouchBox(kt::GameObject& object) {
  Box bounds;
  DrawnBounds(object, glm::mat4(1.0f), bounds);
  if (!bounds.empty()) AddTouchBox(object, bounds);
}

// Copies the tree below `from` into an existing object. The name and transform of `into` are left
// alone, so the caller can place the copy freely; descendants get theirs from the source.
// Components are added to whatever `into` already holds.
void CopyModelTree(const kt::GameObject& from, kt::GameObject& into) {
  into.SetTag(from.tag());
  into.SetLayer(from.layer());
  into.SetActive(from.activeSelf());
  for (const auto& c : from.components()) {
    // Only these three component kinds are carried over; a model that gains another kind needs a
    // branch here, or its copies will lack it.
    if (const auto* r = dynamic_cast<const kt::MeshRenderer*>(c.get()))
      into.AddComponent<kt::MeshRenderer>(*r);
    else if (const auto* m = dynamic_cast<const kt::MeshCollider*>(c.get()))
      into.AddComponent<kt::MeshCollider>(*m);
    else if (const auto* b = dynamic_cast<const kt::BoxCollider*>(c.get()))
      into.AddComponent<kt::BoxCollider>(*b);
  }
  for (const auto& child : from.children()) {
    kt::GameObject& copy = into.AddChild(child->name());
    copy.transform().SetLocalPosition(child->transform().localPosition());
    copy.transform().SetLocalRotation(child->transform().localRotation());
    copy.transform().SetLocalScale(child->transform().localScale());
    // The recursion sets the child's tag, layer, active state and components, which the lines
    // above leave out.
    CopyModelTree(*child, copy);
  }
}
