/*
 * Builds the park editor's handles, selection outline, warp line and number readouts, and hands
 * them over by filling the editor's pointer fields. Each gizmo is an outer object with a scaled
 * model inside, which holds the drawn parts and, as separate children, the larger boxes that can
 * be grabbed. Meshes are generated around the origin from unit axes. The gizmos, cylinders, line,
 * outline and readouts start inactive, and the code here only creates them.
 */
#include "park/ParkGizmos.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "park/CursorEffects.h"
#include "park/ParkEditor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"

namespace {

const glm::vec4 kRed{0.94f, 0.27f, 0.22f, 1.0f};
const glm::vec4 kGreen{0.38f, 0.86f, 0.30f, 1.0f};
const glm::vec4 kBlue{0.26f, 0.55f, 1.0f, 1.0f};
const glm::vec4 kYellow{1.0f, 0.84f, 0.22f, 1.0f};
const glm::vec4 kWarpBlue{0.35f, 0.85f, 1.0f, 0.85f};

// Metres at a camera 20 away; the parts below are laid out at size 1.
constexpr float kGizmoSize = 1.6f;
// Measured from the centre to the tip of the head. The model's scale of 1.6 makes it 4.8 inside
// the gizmo.
constexpr float kArrowLength = 3.0f;
constexpr float kShaftRadius = 0.07f;
// Rings of three sizes, so that seen from above at a slant their knobs stand apart.
constexpr float kYawRadius = 2.6f, kRollRadius = 1.8f, kPitchRadius = 1.0f;
// Passed where Arrow passes its shaft radius, so a ring is twice this thick.
constexpr float kRingThickness = 0.06f;
constexpr int kRingSegments = 48;
constexpr float kKnobRadius = 0.28f;
constexpr float kHandleGrip = 0.9f;  // width of a handle's collider: larger than it looks, easy to grab

std::shared_ptr<kt::Material> GizmoMaterial(const glm::vec4& color) {
  auto m = kt::Material::Make("gizmo", color);
  m->overlay = true;
  // Some glow in the part's own colour keeps the axes distinguishable on sides turned away from
  // the light.
  m->emission = glm::vec3(color) * 0.45f;
  m->specular = 0.3f;
  return m;
}

// The shortest rotation that turns +y onto `axis`.
glm::quat AlongAxis(const glm::vec3& axis) {
  // The axis must not be zero, since it is normalised here.
  const glm::vec3 to = glm::normalize(axis);
  const float d = glm::dot(glm::vec3(0, 1, 0), to);
  // For an axis pointing straight down the formula below would normalise a zero quaternion, so a
  // half turn about x is used instead.
  if (d < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
  const glm::vec3 c = glm::cross(glm::vec3(0, 1, 0), to);
  // Normalising (1 + d, cross product) gives the rotation without trigonometry. For +x, d is 0 and
  // the cross product is -z, which makes a quarter turn about -z.
  return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

void AddCone(kt::MeshBuilder& b, const glm::vec3& base, const glm::vec3& axis, float radius, float length) {
  const glm::quat turn = AlongAxis(axis);
  const glm::vec3 tip = base + glm::normalize(axis) * length;
  constexpr int kSides = 16;
  for (int i = 0; i < kSides; ++i) {
    const float a0 = glm::two_pi<float>() * i / kSides, a1 = glm::two_pi<float>() * (i + 1) / kSides;
    const glm::vec3 p0 = base + turn * glm::vec3(std::cos(a0) * radius, 0, std::sin(a0) * radius);
    const glm::vec3 p1 = base + turn * glm::vec3(std::cos(a1) * radius, 0, std::sin(a1) * radius);
    // One slanted and one base triangle per side. They run in opposite orders so that both face
    // outwards.
    b.AddTriangle(p0, tip, p1);
    b.AddTriangle(p1, base, p0);
  }
}

kt::GameObject& Part(kt::GameObject& parent, const std::string& name, const std::shared_ptr<kt::Mesh>& mesh,
                     const glm::vec4& color) {
  kt::GameObject& o = parent.AddChild(name);
  auto& r = o.AddComponent<kt::MeshRenderer>(mesh, GizmoMaterial(color));
  // Handles are tools and not part of the park, so they neither cast nor receive shadows.
  r.castShadows = false;
  r.receiveShadows = false;
  return o;
}

// A grab box for a handle, tagged "Cursor".
void Grip(kt::GameObject& parent, const char* name, const glm::vec3& center, const glm::vec3& size) {
  kt::GameObject& o = parent.AddChild(name);
  o.SetTag("Cursor");
  auto& box = o.AddComponent<kt::BoxCollider>();
  // A trigger can be found by queries without pushing anything that touches it.
  box.SetTrigger(true);
  box.SetCenter(center);
  box.SetSize(size);
}

// The axis must have length 1, because it is multiplied directly by distances.
std::shared_ptr<kt::Mesh> Arrow(const glm::vec3& axis, bool cubeEnd) {
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder b(*mesh);
  // The shaft leaves room for the head: with a cone it is 2.34 long and the cone adds 0.66 to
  // reach 3. With a cube it is 2.58, and the cube, centred 0.22 further on, ends at 3.02.
  const float shaft = kArrowLength * (cubeEnd ? 0.86f : 0.78f);
  b.SetPose(axis * (shaft * 0.5f), AlongAxis(axis));
  b.AddCylinder(glm::vec3(0.0f), kShaftRadius, shaft, 10);
  // The pose turned the cylinder's y axis onto the arrow's. It is reset because the head's
  // position is already given in mesh coordinates.
  b.SetPose(glm::vec3(0.0f));
  if (cubeEnd) {
    b.AddBox(axis * (shaft + 0.22f), glm::vec3(0.44f));
  } else {
    AddCone(b, axis * shaft, axis, 0.24f, kArrowLength - shaft);
  }
  b.Finish();
  return mesh;
}

// A ring about `axis` with a knob where the ring runs along `dragAxis`, where a drag along that axis turns it.
std::shared_ptr<kt::Mesh> Ring(const glm::vec3& axis, const glm::vec3& knobAt, float radius) {
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder b(*mesh);
  const glm::quat turn = AlongAxis(axis);
  // Each straight piece is 8 percent longer than its share of the circle, so neighbours overlap at
  // the bends. At radius 2.6 the share is about 0.34 and the piece about 0.37.
  const float piece = glm::two_pi<float>() * radius / kRingSegments * 1.08f;
  for (int i = 0; i < kRingSegments; ++i) {
    // The half step puts each piece at the middle of its segment.
    const float a = glm::two_pi<float>() * (i + 0.5f) / kRingSegments;
    const glm::vec3 at = turn * glm::vec3(std::cos(a) * radius, 0, std::sin(a) * radius);
    // The tangent at that angle, which is the direction the piece lies in.
    const glm::vec3 along = turn * glm::vec3(-std::sin(a), 0, std::cos(a));
    b.SetPose(at, AlongAxis(along));
    b.AddCylinder(glm::vec3(0.0f), kRingThickness, piece, 6);
  }
  b.SetPose(glm::vec3(0.0f));
  // knobAt is the direction from the centre to the knob. It must have length 1 and be
  // perpendicular to the axis, or the knob would sit off the ring.
  b.AddSphere(knobAt * radius, kKnobRadius, 8, 12);
  b.Finish();
  return mesh;
}

// A gizmo (scaled with the camera's distance) and its model inside it, at the gizmos' own size.
kt::GameObject& Gizmo(kt::GameObject& root, const char* name, kt::GameObject*& field) {
  kt::GameObject& g = root.AddChild(name);
  g.SetActive(false);
  field = &g;
  // The model is returned, not the gizmo: parts hang below the fixed 1.6, while the outer scale
  // stays free to follow the camera.
  kt::GameObject& model = g.AddChild("model");
  model.transform().SetLocalScale(glm::vec3(kGizmoSize));
  return model;
}

void MoveGizmo(kt::GameObject& g) {
  const std::pair<const char*, glm::vec3> axes[] = {{"colMoveX", {1, 0, 0}}, {"colMoveY", {0, 1, 0}}, {"colMoveZ", {0, 0, 1}}};
  const glm::vec4 colors[] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) {
    const auto& [handle, axis] = axes[i];
    Part(g, std::string("arrow") + "XYZ"[i], Arrow(axis, false), colors[i]);
    // The box is 2.7 long and 0.9 across. Centred at 1.65, it reaches from 0.3 to 3 and leaves the
    // gizmo's very centre out.
    Grip(g, handle, axis * (kArrowLength * 0.55f), glm::vec3(kHandleGrip) + glm::abs(axis) * (kArrowLength * 0.9f - kHandleGrip));
  }
}

// Knob on the yaw ring in front (+z: dragged along x), on the roll ring at the side (+x: along y), on the
// pitch ring on top (+y: along z).
void RotationGizmo(kt::GameObject& g, bool horizontalOnly) {
  // Only the knob can be grabbed, not the ring; its box is a little wider than the 0.56 of the
  // sphere.
  constexpr float kKnobGrip = 0.65f;
  Part(g, "ringYaw", Ring({0, 1, 0}, {0, 0, 1}, kYawRadius), kGreen);
  // The letter in these names is the axis of the drag, not of the rotation: colRotX turns about y,
  // colRotY about z and colRotZ about x.
  Grip(g, "colRotX", {0, 0, kYawRadius}, glm::vec3(kKnobGrip));
  if (horizontalOnly) return;
  Part(g, "ringRoll", Ring({0, 0, 1}, {1, 0, 0}, kRollRadius), kBlue);
  Grip(g, "colRotY", {kRollRadius, 0, 0}, glm::vec3(kKnobGrip));
  Part(g, "ringPitch", Ring({1, 0, 0}, {0, 1, 0}, kPitchRadius), kRed);
  Grip(g, "colRotZ", {0, kPitchRadius, 0}, glm::vec3(kKnobGrip));
}

// The z handle stands on the back (-z): a drag outwards there grows the depth.
void ScaleGizmo(kt::GameObject& g, bool uniform) {
  if (uniform) {
    // The single arrow runs along +x in spite of the variable's name, and its grip has the same
    // name as the x handle of the three-axis gizmo.
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 0));
    Part(g, "handleAll", Arrow(diagonal, true), kYellow);
    Grip(g, "colScaleX", diagonal * (kArrowLength * 0.6f), glm::vec3(kHandleGrip) + glm::vec3(kArrowLength * 0.8f, 0, 0));
    return;
  }
  const std::pair<const char*, glm::vec3> axes[] = {{"colScaleX", {1, 0, 0}}, {"colScaleY", {0, 1, 0}}, {"colScaleZ", {0, 0, -1}}};
  const glm::vec4 colors[] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) {
    const auto& [handle, axis] = axes[i];
    Part(g, std::string("handle") + "XYZ"[i], Arrow(axis, true), colors[i]);
    // Without abs the z handle, whose axis is -1, would get a negative length of 0.9 - 2.4 = -1.5.
    Grip(g, handle, axis * (kArrowLength * 0.6f), glm::vec3(kHandleGrip) + glm::abs(axis) * (kArrowLength * 0.8f));
  }
}

// Long along local y, invisible; `upAlong` is where the cylinder's +y points in its holder.
kt::GameObject& Cylinder(kt::GameObject& holder, const char* name, const glm::vec3& upAlong) {
  kt::GameObject& c = holder.AddChild(name);
  c.SetTag("CursorCys");
  c.transform().SetLocalRotation(AlongAxis(upAlong));
  auto& box = c.AddComponent<kt::BoxCollider>();
  box.SetTrigger(true);
  // Twice as long as wide, so a scale of s along local y makes the box 2s long.
  box.SetSize({1.0f, 2.0f, 1.0f});
  c.SetActive(false);
  return c;
}

std::shared_ptr<kt::Mesh> UnitBox() {
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder b(*mesh);
  b.AddBox(glm::vec3(0.0f), glm::vec3(1.0f));
  b.Finish();
  return mesh;
}

// Twelve thin edges of a unit cube centred on the origin.
std::shared_ptr<kt::Mesh> Frame() {
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder b(*mesh);
  constexpr float t = 0.012f;
  for (int axis = 0; axis < 3; ++axis)
    for (int corner = 0; corner < 4; ++corner) {
      glm::vec3 center(0.0f), size(t);
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      center[u] = corner & 1 ? 0.5f : -0.5f;
      center[v] = corner & 2 ? 0.5f : -0.5f;
      // The extra t lets the edges fill the cube's corners, where they would otherwise leave
      // notches.
      size[axis] = 1.0f + t;
      b.AddBox(center, size);
    }
  b.Finish();
  return mesh;
}

std::shared_ptr<kt::Mesh> Diamond() {
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder b(*mesh);
  // The lower point is longer than the upper one, so the shape reads as a marker pointing down.
  const glm::vec3 top(0, 0.35f, 0), bottom(0, -0.6f, 0);
  const glm::vec3 ring[4] = {{0.35f, 0, 0}, {0, 0, 0.35f}, {-0.35f, 0, 0}, {0, 0, -0.35f}};
  for (int i = 0; i < 4; ++i) {
    b.AddTriangle(ring[i], top, ring[(i + 1) % 4]);
    b.AddTriangle(ring[(i + 1) % 4], bottom, ring[i]);
  }
  b.Finish();
  return mesh;
}

kt::Text& Readout(kt::GameObject& canvas, const char* name) {
  kt::Text& t = kt::ui::CreateText(canvas, name, "", 52.0f);
  kt::ui::RectOf(t.gameObject()).Anchor({0, 0}, {0, 0}, {320, 80});
  t.outlineWidth = 4.0f;
  t.gameObject().SetActive(false);
  return t;
}

}  // namespace

void BuildParkGizmos(kt::Scene& scene, ParkEditor& editor) {
  kt::GameObject& root = scene.CreateObject("ParkGizmos");
  // The inner call creates the gizmo, stores it in the editor's field and returns the model that
  // the outer call fills.
  MoveGizmo(Gizmo(root, "cursorMove", editor.cursorMove));
  RotationGizmo(Gizmo(root, "cursorRot", editor.cursorRot), false);
  RotationGizmo(Gizmo(root, "cursorRotHoriz", editor.cursorRotHoriz), true);
  ScaleGizmo(Gizmo(root, "cursorScale", editor.cursorScale), false);
  ScaleGizmo(Gizmo(root, "cursorScaleAll", editor.cursorScaleAll), true);

  // The holder itself stays active; only its three cylinders start switched off.
  editor.goCys = &root.AddChild("goCys");
  editor.goCyXinc = &Cylinder(*editor.goCys, "goCyXinc", {-1, 0, 0});
  editor.goCyYinc = &Cylinder(*editor.goCys, "goCyYinc", {0, 1, 0});
  editor.goCyZinc = &Cylinder(*editor.goCys, "goCyZinc", {0, 0, 1});

  kt::GameObject& line = root.AddChild("warpLine");
  line.SetActive(false);
  auto lineMaterial = kt::Material::Make("warpLine", kWarpBlue);
  // Needed for the colour's alpha of 0.85 to have an effect.
  lineMaterial->transparent = true;
  lineMaterial->unlit = true;
  lineMaterial->emission = glm::vec3(kWarpBlue) * 0.5f;
  line.transform().SetLocalScale(glm::vec3(1.0f));
  kt::GameObject& bar = line.AddChild("bar");
  // The bar is 1 long along z, so scaling the line object along z sets its length. A uniform scale
  // would thicken it as well.
  bar.transform().SetLocalScale({0.25f, 0.25f, 1.0f});
  bar.AddComponent<kt::MeshRenderer>(UnitBox(), lineMaterial).castShadows = false;
  editor.warpLine = &line;

  kt::GameObject& outline = root.AddChild("goOutline");
  outline.SetActive(false);
  auto frameMaterial = kt::Material::Make("outline", glm::vec4(1.0f));
  frameMaterial->overlay = true;
  frameMaterial->unlit = true;
  // Frame and marker are separate children, so that the blinking and the turning component each
  // have an object of their own. The frame's unit cube takes its size from the outline's scale.
  kt::GameObject& frame = outline.AddChild("frame");
  frame.AddComponent<kt::MeshRenderer>(Frame(), frameMaterial).castShadows = false;
  frame.AddComponent<BlinkCursor>();
  kt::GameObject& marker = outline.AddChild("marker");
  marker.AddComponent<kt::MeshRenderer>(Diamond(), GizmoMaterial(kYellow)).castShadows = false;
  marker.AddComponent<Rotate>();
  editor.goOutline = &outline;

  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "CanvasGizmoReadouts", -1);
  // One readout for each rotation and scale gizmo; the move gizmo has none.
  editor.txAngle = &Readout(canvas, "txAngle");
  editor.txAngleHoriz = &Readout(canvas, "txAngleHoriz");
  editor.txScale = &Readout(canvas, "txScale");
  editor.txScaleAll = &Readout(canvas, "txScaleAll");
}
