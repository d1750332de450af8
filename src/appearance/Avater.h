#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace kt {
class GameObject;
class SkinnedPart;
class Transform;
}  // namespace kt
class SKINS;
class SkaterEdit;

// The dressing of one sex: which head, top, pants, shoes and deck a rider wears with their colours and
// model variants, the part models shown for them ("Prefab/chara/head_m6_tp1", …) and their textures
// ("Texture/tops/t_logo_red", …). One sits on each rider's "attachAvaterMan" and "attachAvaterWomen";
// SkaterEdit forwards to the one of the body shown.
class Avater : public kt::Behaviour<Avater> {
 public:
  using Names = std::array<std::string, 10>;

  int32_t numThisPerson = 0;  // 0 the man's, 1 the woman's
  kt::Transform* skaterTr = nullptr;  // the part models are made under it
  SkaterEdit* skedi = nullptr;
  int32_t numCurrentTexHeads = 2;
  int32_t numCurrentTexTops = 1;
  int32_t numCurrentTexPants = 2;
  int32_t numCurrentTexShoes = 0;
  int32_t numCurrentTexDecks = 0;
  int32_t InnerTexture = 1;  // the shirt under an outer layer
  int32_t bousiColor = 2;    // headwear
  int32_t hairColor = 1;
  int32_t outerColor = 0, innerColor = 0;
  int32_t pantsColor = 4;
  int32_t outerType = 0, innerType = 0, capType = 0, knitType = 0;
  std::string strCurrentModelHeads = "hair_m2", strCurrentModelTops = "tops_m1_tp0", strCurrentModelPants = "pants_m2";
  Names headsTextureNamesMan = {"hair_boz", "hair_spo", "hair_mid", "hair_mid", "hair_mid",
                                "hair_mbn", "cap",      "cap",      "knit",     "hat"};
  Names headsTextureNamesWomen = {"hair_mid", "hair_mid", "hair_mid", "hair_mid", "hair_mid",
                                  "hair_mbn", "cap",      "cap",      "knit",     "hat"};
  Names topsTextureNames = {"t_muji", "t_muji", "t_logo",  "t_ride",  "t_xtrm",
                            "t_raglan", "t_skl", "flannel", "flannel", "hoodie"};
  Names decksTextureNames = {"muji", "wing", "grg", "zxcv", "gus", "monster", "fta", "samp", "piero", "skl"};
  Names shoesTextureNames = {"0_white", "0_black", "0_brown", "0_blue",  "0_red",
                             "1_gray",  "1_mnkr",  "1_blbr",  "1_grape", "1_green"};
  Names colorNames = {"_white", "_gray", "_black", "_brown", "_blue", "_green", "_red", "_purple", "_gb", "_yellow"};

  void Awake() override;

  // Forgets the part models shown, so the next change of each builds its model again.
  void ResetModelName();
  void ChangeHeads(int32_t n);
  void ChangeTops(int32_t n);
  void ChangePants(int32_t n);
  // Shows `shoes` (items 0–4) or `shoesThin` (items 5–9) with the item's texture.
  void ChangeShoes(int32_t n, kt::GameObject* shoes, kt::GameObject* shoesThin);
  void ChangeDecks(int32_t n);
  void ChangeColorHeads(int32_t n);
  void ChangeColorTops(int32_t n);
  void ChangeColorPants(int32_t n);
  void ChangeTypeHeads(int32_t n);
  void ChangeTypeTops(int32_t n);
  int32_t GetMainColorHeads() const { return numCurrentTexHeads >= 6 ? bousiColor : hairColor; }
  int32_t GetMainColorTops() const { return numCurrentTexTops >= 7 ? outerColor : innerColor; }
  int32_t GetMainColorPants() const { return pantsColor; }
  int32_t GetCurrentTypeHeads() const;
  int32_t GetCurrentTypeTops() const { return numCurrentTexTops >= 7 ? outerType : innerType; }
  // The look differs from the saved one in something the face picture shows.
  bool IsChangeFace() const;
  // The wear code of the look shown.
  std::array<int32_t, 17> WearCode() const;
  // Saves the look shown as the player's wear code.
  void ReserveTextures() const;

  // Part model names for head item `te` and top item `te` with model variant `ty`.
  std::string getNameModelHeads(int32_t te, int32_t ty) const;
  std::string getNameModelTops(int32_t te, int32_t ty) const;

 private:
  char sexLetter() const { return numThisPerson == 1 ? 'w' : 'm'; }
  const Names& headNames() const { return numThisPerson == 1 ? headsTextureNamesWomen : headsTextureNamesMan; }
  // The heads an open hood is drawn snug over ("tops_m9_tp2s").
  bool hoodFitsHead(int32_t head) const;
  SKINS* skins() const;
  // Swaps a part model for `name` (nothing when it is shown already); true when it swapped.
  kt::SkinnedPart* replaceModel(const std::string& name, const char* child, kt::SkinnedPart* old);
  bool replacePart(const std::string& name, const char* child, std::string& shown, kt::SkinnedPart* SKINS::*slot,
                   void (SKINS::*set)(kt::SkinnedPart*));
  bool replaceModelHeads(const std::string& name);
  bool replaceModelTops(const std::string& name);
  bool replaceModelPants(const std::string& name);
  void applyTopTextures();
};
