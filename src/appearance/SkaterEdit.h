#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "appearance/SKINS.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "skater/SkaterLinks.h"

namespace kt {
class SkinnedPart;
}
class Avater;
class Skater;

// A rider's looks: which body model it rides (man, woman, robot, skeleton, bear, the bots' low-detail man
// and woman), its skin colour and deck per body, and the dressing of the man or the woman, forwarded to
// that sex's Avater. Sits on the rider object beside Skater, with the children "model" (the body model),
// "attachAvaterMan" and "attachAvaterWomen" (an Avater each; the part models are made under them) and
// "ShoesThin" (the slim shoes). Wear tables are the profile's (DB::Textures, DB::GetHashByStrWear).
class SkaterEdit : public kt::Behaviour<SkaterEdit>, public SkaterAppearance {
 public:
  using WearTable = std::unordered_map<std::string, int32_t>;
  static constexpr int kBodies = 5;  // bodies a wear code can name; 5 and 6 are the bots' low-detail ones

  Skater* skater = nullptr;
  Avater* avMan = nullptr;
  Avater* avWomen = nullptr;
  Avater* avater = nullptr;  // the dressing of the body shown
  kt::GameObject* goPerson = nullptr;
  kt::SkinnedPart* defHeads = nullptr;
  kt::SkinnedPart* defTops = nullptr;
  kt::SkinnedPart* defPants = nullptr;
  kt::SkinnedPart* defShoes = nullptr;
  kt::SkinnedPart* defDecks = nullptr;
  kt::GameObject* goShoes = nullptr;  // the body model's own shoes
  kt::GameObject* ShoesThin = nullptr;
  bool IsUI = false;  // the editor's preview rider, not one of the park's
  int32_t numCurrentPerson = 0;
  std::string numCurrentPersonTP = "t0p0";
  std::array<int32_t, kBodies> skinColors = {2, 2, 0, 0, 2};
  std::array<int32_t, kBodies> eachDecks = {0, 0, 0, 0, 0};

  // Takes the body model the rider was made with and its parts.
  void SetSkater() override;
  // Dresses the rider in a whole wear table.
  void SetAllTex(const WearTable& texs) override;
  // Shows body `n`, for the man and the woman in variant `tp` ("t0p0" … "t2p1", or "keep" for the one shown).
  void ChangePersons(int32_t n, const std::string& tp);
  // Picks the body variant that shows as much skin as the clothes leave bare.
  void DesideBody();
  void ChangeColorPersons(int32_t n);
  void ChangeHeads(int32_t n);
  void ChangeTops(int32_t n);
  void ChangePants(int32_t n);
  void ChangeShoes(int32_t n);
  void ChangeDecks(int32_t n);
  void ChangeColorHeads(int32_t n);
  void ChangeColorTops(int32_t n);
  void ChangeColorPants(int32_t n);
  void ChangeTypeHeads(int32_t n);
  void ChangeTypeTops(int32_t n);
  int32_t GetMainColorPersons() const;
  int32_t GetMainColorHeads() const;
  int32_t GetMainColorTops() const;
  int32_t GetMainColorPants() const;
  int32_t GetCurrentTypeHeads() const;
  int32_t GetCurrentTypeTops() const;
  SKINS& GetSkins() { return skins_; }
  // Plays the body model's "Pose" clip.
  void SetPose();
  // A component on the body model shown.
  template <class T>
  T* GetModelComponent() const {
    return goPerson ? goPerson->GetComponent<T>() : nullptr;
  }

  void OnDestroy() override;

 private:
  void findChildren();
  void takeBodyParts();
  void adoptDefaultPart(kt::SkinnedPart* part, void (SKINS::*set)(kt::SkinnedPart*));
  void rebindParts();
  void showDressing(bool show);

  SKINS skins_;
};
