/*
 * Dresses riders from wear codes, strings of 17 comma-separated numbers, and checks the models,
 * textures and body variant that result. A test hands a code to DressRider, or changes a single
 * slot through the Change methods, and reads the outcome from skins() with ModelOf and TextureOf.
 * Saving is the reverse path: ReserveTextures writes the look worn to the store as a code under
 * "StrWear". The fixture's edit pointer decides which rider all of this acts on, so a test that
 * needs a clean rider points it at a new one.
 */
#include "DressingFixture.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/TextLists.h"
#include "platform/scene/Random.h"

namespace {

// The textures go by material index, so what an index holds depends on the model: in the third
// look material 0 of head_m6_tp3 is the hair and material 1 the cap, while in the fourth material
// 0 of head_m8_tp2 is the headwear and material 1 the hair.
struct Look {
  // Counting from 0, field 1 picks the head, 5 the shoes, 6 the deck, 7 the skin colour and 9 the
  // hair colour. In the third look field 1 is 6 and field 15 is 3, which gives head_m6_tp3, and
  // field 9 is 4, which gives hair_mid_c4.
  std::string wear;
  std::string head, headTexture0, headTexture1;
  std::string top, topTexture0, topTexture1;
  std::string pants, pantsTexture;
  std::string shoes, deck, body, skin;
};

// Wear codes over the ranges of every slot, and the models and textures they must put on the rider.
const std::vector<Look> kLooks = {
    {"0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0", "head_m2", "hair_mid_c1", "", "tops_m1_tp0", "t_muji_white", "",
     "pants_m2", "pants_blue", "shoes0_white", "deck_muji", "person_man_t1p1", "male_body_c2"},
    {"0,0,0,0,0,4,9,9,2,7,0,3,6,0,0,0,0", "head_m0", "hair_boz_c7", "", "tops_m0", "t_muji_brown", "",
     "pants_m0", "pants_red", "shoes0_red", "deck_skl", "person_man_t0p0", "male_body_c9"},
    {"0,6,3,3,1,5,1,0,6,4,0,9,2,0,2,3,0", "head_m6_tp3", "hair_mid_c4", "cap_red", "tops_m1_tp2", "t_ride_yellow", "",
     "pants_m1", "pants_black", "shoes1_gray", "deck_wing", "person_man_t2p1", "male_body_c0"},
    {"0,8,7,5,3,9,5,3,5,2,8,1,5,2,0,0,2", "head_m8_tp2", "knitC_green", "hair_mid_c2", "tops_m7_tp2", "flannel_gb",
     "t_raglan_gray", "pants_m3", "pants_green", "shoes1_green", "deck_monster", "person_man_t1p1", "male_body_c3"},
    {"0,9,9,2,2,6,2,4,3,0,7,0,4,1,0,0,0", "head_m9", "hat_brown", "hair_mid_c0", "tops_m9_tp1", "hoodie_purple",
     "t_logo_white", "pants_m2", "pants_blue", "shoes1_mnkr", "deck_grg", "person_man_t2p1", "male_body_c4"},
    {"0,4,9,6,2,0,3,1,2,5,4,2,0,2,0,0,0", "head_m4", "hair_mid_c5", "", "tops_m9_tp2s", "hoodie_blue", "t_skl_black",
     "pants_m2", "pants_white", "shoes0_white", "deck_zxcv", "person_man_t2p1", "male_body_c1"},
    {"1,7,8,4,0,7,8,6,9,8,1,5,1,0,0,1,0", "head_w7_tp1", "hair_mid_c8", "cap_yellow", "tops_w8_tp0", "flannel_gray", "",
     "pants_w0", "pants_gray", "shoes1_blbr", "deck_piero", "person_women_t2p0", "fema_body_c6"},
    {"1,3,9,1,1,8,4,8,2,9,6,0,8,2,1,0,0", "head_w3", "hair_mid_c9", "", "tops_w9_tp2s", "hoodie_red", "t_muji_white",
     "pants_w1", "pants_gb", "shoes1_grape", "deck_gus", "person_women_t2p1", "fema_body_c8"},
    {"1,0,4,4,3,1,6,5,2,3,0,8,9,0,0,0,0", "head_w0", "hair_mid_c3", "", "tops_w1_tp0", "t_xtrm_gb", "", "pants_w3",
     "pants_yellow", "shoes0_black", "deck_fta", "person_women_t1p1", "fema_body_c5"},
};

TEST_F(DressingTest, AWearCodeDressesTheRiderInItsModelsAndTextures) {
  // The looks go onto one rider in turn, each over the one before, so anything left of an earlier
  // look shows up in the counts at the end.
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.wear);
    DressRider(*edit, look.wear);
    Step();
    EXPECT_EQ(ModelOf(skins().Heads), look.head);
    EXPECT_EQ(TextureOf(skins().Heads, 0), look.headTexture0);
    EXPECT_EQ(TextureOf(skins().Heads, 1), look.headTexture1);
    EXPECT_EQ(ModelOf(skins().Tops), look.top);
    EXPECT_EQ(TextureOf(skins().Tops, 0), look.topTexture0);
    EXPECT_EQ(TextureOf(skins().Tops, 1), look.topTexture1);
    EXPECT_EQ(ModelOf(skins().Pants), look.pants);
    EXPECT_EQ(TextureOf(skins().Pants, 0), look.pantsTexture);
    EXPECT_EQ(TextureOf(skins().Shoes, 0), look.shoes);
    EXPECT_EQ(TextureOf(skins().Decks, 0), look.deck);
    EXPECT_EQ(edit->goPerson->GetComponent<kt::Animator>() != nullptr, true);
    // The last three looks switch from the man to the woman, so this lookup must follow to the
    // animator of the body now shown.
    EXPECT_EQ(edit->GetModelComponent<kt::Animator>(), skins().PersonBody->body());
    EXPECT_EQ(TextureOf(skins().PersonBody, 0), look.skin);
    // Every part moves with the body shown, and only one of each is left on the rider.
    for (const kt::SkinnedPart* part : {skins().Heads, skins().Tops, skins().Pants, skins().Shoes, skins().Decks})
      EXPECT_EQ(part->body(), skins().PersonBody->body());
    std::vector<kt::SkinnedPart*> parts;
    edit->gameObject().GetComponentsInChildren(parts);
    // Parts are counted by object name and only while active in the hierarchy, so one that is
    // merely switched off does not count as worn.
    std::vector<std::string> live;
    for (kt::SkinnedPart* p : parts)
      if (p->gameObject().activeInHierarchy()) live.push_back(p->gameObject().name());
    EXPECT_EQ(std::count(live.begin(), live.end(), "hair"), 1);
    EXPECT_EQ(std::count(live.begin(), live.end(), "tops"), 1);
    EXPECT_EQ(std::count(live.begin(), live.end(), "pants"), 1);
    // The body variant matches the clothes.
    const std::string model = look.body;
    // Just the variant at the end of the name is compared: person_man_t2p1 has 15 characters, so
    // the substring starts at 11 and gives t2p1.
    EXPECT_EQ(edit->numCurrentPersonTP, model.substr(model.size() - 4));
  }
}

// The code still names a head, a top and pants, but field 0 is 2, a creature, so the whole
// attachAvaterMan branch is switched off while the deck from field 6 is still applied.
TEST_F(DressingTest, CreaturesShowNoClothesAndKeepADeckEach) {
  DressRider(*edit, "2,6,9,1,2,0,4,3,2,1,0,0,4,0,0,0,0");
  Step();
  EXPECT_EQ(edit->goPerson->GetComponent<kt::Animator>(), skins().PersonBody->body());
  EXPECT_EQ(TextureOf(skins().PersonBody, 0), "robo_c3");
  EXPECT_EQ(TextureOf(skins().Decks, 0), "deck_gus");
  EXPECT_FALSE(edit->gameObject().FindChild("attachAvaterMan")->activeSelf());
  // Each body keeps its own deck and skin colour; back on the man, his clothes return.
  DressRider(*edit, "0,2,1,1,2,0,7,2,2,1,0,0,4,0,0,0,0");
  Step();
  // eachDecks is indexed by body: the first code left deck 4 with body 2, and the second gave deck
  // 7 to body 0 without touching it.
  EXPECT_EQ(edit->eachDecks[2], 4);
  EXPECT_EQ(edit->eachDecks[0], 7);
  EXPECT_EQ(ModelOf(skins().Tops), "tops_m1_tp0");
  EXPECT_TRUE(skins().Tops->gameObject().activeInHierarchy());
  EXPECT_EQ(skins().Tops->body(), skins().PersonBody->body());
}

// Top 8 with pants 0 needs variant t2p0, while the fixture built the rider from t1p1. The object
// keeps the name "model", so the variant is proved by comparing its mesh with that of the t2p0
// prefab.
TEST_F(DressingTest, TheManInAFlannelAndShortsShowsLongSleevesAndBareLegs) {
  DressRider(*edit, "0,2,8,1,0,0,0,2,2,1,0,0,4,0,0,0,0");
  EXPECT_EQ(edit->numCurrentPersonTP, "t2p0");
  EXPECT_EQ(edit->goPerson->name(), "model");
  EXPECT_EQ(skins().PersonBody->GetComponent<kt::MeshRenderer>()->mesh,
            kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t2p0")
                ->FindChild("body")->GetComponent<kt::MeshRenderer>()->mesh);
}

TEST_F(DressingTest, SlimShoesReplaceTheBodysOwnShoes) {
  edit->ChangeShoes(5);
  kt::GameObject* own = edit->goPerson->FindChild("Shoes");
  EXPECT_FALSE(own->activeSelf());
  EXPECT_TRUE(edit->ShoesThin->activeSelf());
  // skins().Shoes has to follow the switch between the two shoe objects, because the texture
  // checks read through it.
  EXPECT_EQ(skins().Shoes, edit->ShoesThin->GetComponentInChildren<kt::SkinnedPart>());
  EXPECT_EQ(TextureOf(skins().Shoes, 0), "shoes1_gray");
  edit->ChangeShoes(3);
  EXPECT_TRUE(own->activeSelf());
  EXPECT_FALSE(edit->ShoesThin->activeSelf());
  EXPECT_EQ(TextureOf(skins().Shoes, 0), "shoes0_blue");
}

TEST_F(DressingTest, SavingTheLookStoresItsWearCode) {
  edit->SetAllTex(db().Textures);
  edit->avater->ReserveTextures();
  EXPECT_EQ(store().GetString("StrWear"), "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0");
  // Each look on a rider of its own: a rider keeps the variants and colours of items it no longer wears.
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.wear);
    edit = &NewRider();
    DressRider(*edit, look.wear);
    edit->avater->ReserveTextures();
    EXPECT_EQ(store().GetString("StrWear"), look.wear);
    // Saving makes the look worn the one that later changes are measured against, so even a new
    // head no longer counts as changed.
    EXPECT_FALSE(edit->avater->IsChangeFace());
  }
}

TEST_F(DressingTest, OnlyWhatTheFacePictureShowsCountsAsAChangedFace) {
  edit->SetAllTex(db().Textures);
  EXPECT_FALSE(edit->avater->IsChangeFace());
  // Each value differs from the default look, for example pants go from 2 to 0 and shoes from 0 to
  // 7, so a false result cannot come from a change that changed nothing.
  const std::vector<std::pair<std::function<void()>, bool>> changes = {
      {[&] { edit->ChangePants(0); }, false},       {[&] { edit->ChangeColorPants(6); }, false},
      {[&] { edit->ChangeShoes(7); }, false},       {[&] { edit->ChangeDecks(3); }, false},
      {[&] { edit->ChangeTypeTops(1); }, false},    {[&] { edit->ChangeHeads(5); }, true},
      {[&] { edit->ChangeColorHeads(4); }, true},   {[&] { edit->ChangeTops(3); }, true},
      {[&] { edit->ChangeColorPersons(7); }, true}, {[&] { edit->ChangeColorTops(5); }, true},
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    // Going back to the stored look judges each change alone; otherwise the new head of one entry
    // could still count while a later entry is tried.
    edit->SetAllTex(db().Textures);
    changes[i].first();
    EXPECT_EQ(edit->avater->IsChangeFace(), changes[i].second);
  }
}

// Field 13 is 2, which opens top 9. Changing the head alone must then swap the top's model: heads
// 2 and 7 go with tops_m9_tp2, heads 4 and 1 with tops_m9_tp2s.
TEST_F(DressingTest, TheOpenHoodFollowsTheHead) {
  DressRider(*edit, "0,2,9,1,2,0,0,2,2,1,0,0,4,2,0,0,0");
  EXPECT_EQ(ModelOf(skins().Tops), "tops_m9_tp2");
  edit->ChangeHeads(4);
  EXPECT_EQ(ModelOf(skins().Tops), "tops_m9_tp2s");
  edit->ChangeHeads(1);
  EXPECT_EQ(ModelOf(skins().Tops), "tops_m9_tp2s");
  edit->ChangeHeads(7);
  EXPECT_EQ(ModelOf(skins().Tops), "tops_m9_tp2");
}

TEST_F(DressingTest, RandomLooksAreWearCodesInRange) {
  kt::Random random;
  random.Seed(7);
  for (int i = 0; i < 50; ++i) {
    const std::string wear = RandomWear(random);
    const auto code = ParseIntList(wear, ',');
    // Stops the test before the dereferences below when a code does not parse.
    ASSERT_TRUE(code && code->size() == 17u) << wear;
    EXPECT_LE((*code)[0], 4);
    DressRider(*edit, wear);
    ASSERT_NE(skins().Decks, nullptr) << wear;
    EXPECT_FALSE(TextureOf(skins().Decks, 0).empty()) << wear;
    // Bodies from 2 up are left out, as a creature shows no head from the clothes.
    if ((*code)[0] <= 1) {
      EXPECT_FALSE(TextureOf(skins().Heads, 0).empty()) << wear;
    }
  }
}

}  // namespace

namespace {

TEST_F(DressingTest, TheDefaultFaceIsMadeOnce) {
  const auto face = db().GetDefaultFace();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->name, "thm0");
  EXPECT_GT(face->width, 0);
  // Pointers are compared, so an equal copy made by the second call would fail.
  EXPECT_EQ(db().GetDefaultFace(), face);
}

}  // namespace
