/*
 * Makes the set of materials that each jib look puts in its slots. MaterialsOf is the way in: it
 * has Build make a look on first request and hands out the stored set afterwards. Build starts
 * most looks from the concrete or glow recipe, or fills the four main slots itself, then lets
 * Steelwork add the rest and replaces single slots where a look differs. Materials are shared
 * pointers, so a change to one shows on everything that uses that look.
 */
#include "content/JibLooks.h"

#include <string>

#include "platform/resources/Resources.h"

namespace {

using kt::Material;
using Slot = JibSlot;

std::shared_ptr<Material> Make(const std::string& name, const glm::vec3& rgb, float specular, float smoothness) {
  auto m = Material::Make("jib_" + name, glm::vec4(rgb, 1.0f));
  m->specular = specular;
  m->smoothness = smoothness;
  return m;
}

// Surfaces textured in metres: one texture tile covers `metres` of surface.
std::shared_ptr<Material> Textured(const std::string& name, const glm::vec3& rgb, const std::string& texture,
                                   float metres) {
  // Starts almost matt; callers that want a shinier surface raise specular and smoothness on the
  // result.
  auto m = Make(name, rgb, 0.06f, 0.15f);
  m->mainTexture = kt::Resources::Load<kt::Texture>(texture);
  // The scale is tiles per metre: a 2 m tile gives 0.5, so the texture repeats every two metres.
  m->textureScale = glm::vec2(1.0f / metres);
  return m;
}

std::shared_ptr<Material> Glowing(const std::string& name, const glm::vec3& rgb, float strength) {
  auto m = Make(name, rgb, 0.3f, 0.6f);
  m->emission = rgb * strength;
  return m;
}

// Fills the steel, dark and light slots over whatever they held. Accent must be set before the
// call, since Light becomes the same material object, and a look's own steel or dark must be set
// after it.
JibMaterials Steelwork(JibMaterials m) {
  m[int(Slot::Steel)] = Make("steel", {0.74f, 0.76f, 0.80f}, 1.1f, 0.85f);
  m[int(Slot::Dark)] = Make("dark", {0.20f, 0.20f, 0.22f}, 0.2f, 0.3f);
  m[int(Slot::Light)] = m[int(Slot::Accent)];
  return m;
}

JibMaterials ConcreteLook(const glm::vec3& coping, const std::string& name) {
  JibMaterials m;
  m[int(Slot::Body)] = Textured("concrete", {0.86f, 0.84f, 0.80f}, "Texture/jib/concrete", 2.0f);
  m[int(Slot::Side)] = Textured("concrete_side", {0.76f, 0.74f, 0.71f}, "Texture/jib/concrete", 2.0f);
  m[int(Slot::Coping)] = Textured("coping_" + name, coping, "Texture/jib/worn_paint", 1.5f);
  // Overrides the matt finish from Textured so that the coping gleams against the concrete.
  m[int(Slot::Coping)]->specular = 0.7f;
  m[int(Slot::Coping)]->smoothness = 0.7f;
  m[int(Slot::Accent)] = Textured("paint_" + name, coping, "Texture/jib/worn_paint", 2.5f);
  return Steelwork(m);
}

// The body is 18% glow colour over a dark blue base; for cyan that comes to about (0.15, 0.29,
// 0.39). Emission strength then rises from body through side and accent to coping, which stands
// out most.
JibMaterials GlowLook(const glm::vec3& rgb, const std::string& name) {
  JibMaterials m;
  // Deep tinted bodies with a faint light of their own; side faces and edges shine in the colour.
  m[int(Slot::Body)] = Make("glow_body_" + name, glm::mix(glm::vec3(0.16f, 0.17f, 0.26f), rgb, 0.18f), 0.9f, 0.8f);
  m[int(Slot::Body)]->emission = rgb * 0.10f;
  m[int(Slot::Side)] = Glowing("glow_side_" + name, rgb * 0.55f, 0.45f);
  m[int(Slot::Coping)] = Glowing("glow_" + name, rgb, 1.4f);
  m[int(Slot::Accent)] = Glowing("glow_line_" + name, rgb, 1.0f);
  m = Steelwork(m);
  // Has to follow Steelwork, which would put plain steel back in this slot.
  m[int(Slot::Steel)] = Glowing("glow_rail_" + name, rgb, 1.2f);
  return m;
}

JibMaterials Build(JibLook look) {
  switch (look) {
    case JibLook::Concrete:
      return ConcreteLook({0.96f, 0.76f, 0.12f}, "yellow");
    case JibLook::ConcreteRed: {
      // The red-coped family carries paint on its sides, so it reads apart from the yellow at a glance.
      JibMaterials m = ConcreteLook({0.86f, 0.18f, 0.13f}, "red");
      // Replaces only the side; the larger 4 m tile repeats the tagged texture half as often as
      // the plain concrete.
      m[int(Slot::Side)] = Textured("concrete_tagged", {0.80f, 0.78f, 0.75f}, "Texture/jib/concrete_tagged", 4.0f);
      return m;
    }
    case JibLook::Plywood: {
      JibMaterials m;
      m[int(Slot::Body)] = Textured("plywood", {0.88f, 0.74f, 0.56f}, "Texture/jib/plywood", 2.44f);
      m[int(Slot::Side)] = Textured("plywood_frame", {0.56f, 0.42f, 0.30f}, "Texture/jib/plywood", 2.44f);
      m[int(Slot::Coping)] = Make("coping_steel", {0.70f, 0.72f, 0.76f}, 1.0f, 0.8f);
      m[int(Slot::Accent)] = Make("paint_blue", {0.16f, 0.36f, 0.78f}, 0.2f, 0.3f);
      return Steelwork(m);
    }
    case JibLook::GlowCyan:
      return GlowLook({0.10f, 0.85f, 1.00f}, "cyan");
    case JibLook::GlowMagenta:
      return GlowLook({1.00f, 0.18f, 0.80f}, "magenta");
    case JibLook::GlowLime:
      return GlowLook({0.55f, 1.00f, 0.20f}, "lime");
    case JibLook::GlowAmber:
      return GlowLook({1.00f, 0.62f, 0.10f}, "amber");
    case JibLook::Warp: {
      JibMaterials m = GlowLook({0.35f, 0.60f, 1.00f}, "warp");
      // A separate material rather than an edit of the Light slot, which shares its object with
      // Accent: the low alpha would otherwise turn the accent lines transparent too.
      auto light = Glowing("warp_light", {0.45f, 0.70f, 1.00f}, 0.9f);
      light->color.a = 0.35f;
      light->transparent = true;
      light->unlit = true;
      m[int(Slot::Light)] = light;
      return m;
    }
    case JibLook::Bus: {
      JibMaterials m;
      m[int(Slot::Body)] = Make("bus_paint", {0.97f, 0.74f, 0.10f}, 0.5f, 0.6f);
      m[int(Slot::Side)] = m[int(Slot::Body)];
      m[int(Slot::Coping)] = Make("bus_trim", {0.78f, 0.80f, 0.82f}, 1.0f, 0.8f);
      m[int(Slot::Accent)] = Make("bus_stripe", {0.10f, 0.10f, 0.10f}, 0.3f, 0.4f);
      m = Steelwork(m);
      // Set after Steelwork, so the glass replaces the common dark material.
      m[int(Slot::Dark)] = Make("bus_glass", {0.10f, 0.13f, 0.17f}, 1.2f, 0.9f);
      return m;
    }
    case JibLook::Container: {
      JibMaterials m;
      m[int(Slot::Body)] = Make("container_paint", {0.72f, 0.22f, 0.15f}, 0.25f, 0.35f);
      m[int(Slot::Side)] = Make("container_ribs", {0.62f, 0.18f, 0.12f}, 0.25f, 0.35f);
      m[int(Slot::Coping)] = Make("container_edge", {0.55f, 0.56f, 0.58f}, 0.8f, 0.7f);
      m[int(Slot::Accent)] = Make("container_door", {0.80f, 0.80f, 0.78f}, 0.3f, 0.4f);
      return Steelwork(m);
    }
    case JibLook::Street: {
      JibMaterials m = ConcreteLook({0.30f, 0.32f, 0.34f}, "street");
      // Light keeps the grey street paint, because ConcreteLook has already copied the earlier
      // accent into it.
      m[int(Slot::Accent)] = Textured("slats", {0.66f, 0.44f, 0.26f}, "Texture/jib/plywood", 1.2f);
      m[int(Slot::Accent)]->specular = 0.15f;
      return m;
    }
    case JibLook::Boost: {
      JibMaterials m = ConcreteLook({1.00f, 0.45f, 0.08f}, "boost");
      m[int(Slot::Coping)]->emission = glm::vec3(0.30f, 0.12f, 0.02f);
      return m;
    }
    // Listed so that the switch names every enumerator without a default; it falls through to the
    // yellow concrete below.
    case JibLook::Count:
      break;
  }
  return ConcreteLook({0.96f, 0.76f, 0.12f}, "yellow");
}

}  // namespace

// The look must be below Count, as it indexes both arrays unchecked. The reference points into
// static storage, so it stays valid and later calls leave a finished set untouched.
const JibMaterials& MaterialsOf(JibLook look) {
  static std::array<JibMaterials, static_cast<int>(JibLook::Count)> cache;
  static std::array<bool, static_cast<int>(JibLook::Count)> made{};
  const int i = static_cast<int>(look);
  if (!made[i]) {
    cache[i] = Build(look);
    made[i] = true;
  }
  return cache[i];
}

// Lists exactly the looks that Build makes through GlowLook; a new one of that kind has to be
// added here as well. Boost has some emission but stays out.
bool IsGlowLook(JibLook look) {
  return look == JibLook::GlowCyan || look == JibLook::GlowMagenta || look == JibLook::GlowLime ||
         look == JibLook::GlowAmber || look == JibLook::Warp;
}
