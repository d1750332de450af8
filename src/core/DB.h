#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "core/BotInfo.h"
#include "core/DBJib.h"
#include "core/DBTrick.h"
#include "core/DateTime.h"
#include "core/VisitorInfo.h"

class Skater;
namespace kt {
class BrawnManager;
class GameObject;
class Random;
struct Texture;
}

// The player's profile and the shared state of the park scene. The game owns one for its whole run and hands
// it to every scene it loads (HandToScene), so it outlives scene reloads. Every profile change is written to
// the preference store by the operation that makes it, and the persisted values are read back when the
// object is made.
class DB {
 public:
  enum GameMode : int32_t { MYPARK = 0, OTHERPARK = 1, BATTLE = 2 };

  static constexpr int kWearLength = 17;
  static constexpr int kBotSlots = 9;
  static constexpr int kClothCategories = 6;
  static constexpr int kClothItems = 20;
  using ClothTable = std::array<std::array<int32_t, kClothItems>, kClothCategories>;
  using Action = std::function<void()>;
  // The keys of `Textures`, in the order of the wear code.
  static constexpr std::array<const char*, kWearLength> kWearKeys = {
      "Persons",     "TexHeads",   "TexTops",    "TexTopsInner", "TexPants",   "TexShoes",
      "TexDecks",    "ColorPerson", "ColorBousi", "ColorHair",    "ColorOuter", "ColorInner",
      "ColorPants",  "TypeOuter",  "TypeInner",  "TypeCap",      "TypeKnit"};

  // Reads the profile back from the preference store, as a start of the game does; the coins are the
  // shell's `wallet` and the draws (riders' places, tricks) come from the game's `random`, both of which
  // outlive the profile.
  DB(kt::BrawnManager& wallet, kt::Random& random);
  // Wipes the player's data folder: the preference store, the park file and every copy kept aside. For the
  // rest of the run the profile lives in memory, so the folder stays empty until the next start.
  static void DeleteData();

  DB(const DB&) = delete;
  DB& operator=(const DB&) = delete;

  DBJib dbJib;      // the jib catalogue with the player's stock, and the park documents
  DBTrick dbTrick;  // the player's tricks, restored from the store with the profile

  // --- Scene state --------------------------------------------------------------------------------------
  std::vector<Skater*> Skaters;  // every rider in the park, the player's first
  std::array<std::shared_ptr<BotInfo>, kBotSlots> BotStock;  // null: an empty slot
  int32_t ViewId = 0;
  int32_t gameMode = MYPARK;

  // --- Profile clock --------------------------------------------------------------------------------------
  DateTime UNIX_EPOCH = kZeroDateTime;
  double UtcMilSec = 0;      // login time, milliseconds after UNIX_EPOCH (taken from the real clock at start)
  double GapDeviceTime = 0;  // device minus server time, milliseconds
  int32_t PickNumParkMove = 50;
  int32_t Version = 120;

  // --- Wear -------------------------------------------------------------------------------------------------
  std::array<int32_t, kWearLength> TexturesInt;
  std::unordered_map<std::string, int32_t> Textures;  // the wear code by its 17 keys
  ClothTable ClothPrices;
  ClothTable ClothUnlocks;  // 1 where the player owns the item
  std::string StrWear;
  std::string StrUnlockWear;
  std::string StrUnlockJib;  // jib type id and unlock count pairs
  std::shared_ptr<kt::Texture> defFace;  // GetDefaultFace's picture, once made

  // --- Other parks and visitors ------------------------------------------------------------------------------
  std::vector<std::vector<std::string>> ListParkInfoNew;
  std::vector<std::vector<std::string>> ListParkInfoPick;
  std::string CurrentParkOwnerName;
  // The look and the trick string of the visited park's owner, which its bots ride with.
  std::string CurrentParkOwnerWear;
  std::string CurrentParkOwnerTrick;
  std::vector<VisitorInfo> Visitors;
  int32_t CurrentVisitor = 0;
  int32_t VisitAddEx = 0;
  int32_t VisitAddVisitor = 0;
  // Grows each time new visits were counted: the screens showing the visits are made anew when it changed.
  int32_t VisitArrivals = 0;
  int32_t LoginCount = 0;

  // --- Currencies and progress ---------------------------------------------------------------------------------
  int32_t CurrentFreeX = 0;
  int32_t CurrentChargedX = 0;
  int32_t CurrentCoin = 0;  // mirrors the coin wallet
  int32_t CurrentSta = 100;
  int32_t CurrentEx = 100;
  std::string CurrentRankHistory = "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
  DateTime StartRecover = kZeroDateTime;  // device time of the last stamina change

  // --- Options and identity --------------------------------------------------------------------------------------
  std::string Lang = "ja";  // "ja" Japanese texts, anything else English
  // The language a player without a stored choice starts with: "ja" on a system whose preferred locale is
  // Japanese, "en" otherwise.
  static std::string FirstStartLanguage();
  bool IsSound = true;
  bool IsBot = true;
  std::string UserID;
  int32_t ParkID = 0;
  std::string UserDisplayName;

  // --- Screen and park ------------------------------------------------------------------------------------------
  std::vector<glm::vec3> WarpPositions;
  DateTime dateLastUpdateParkList = kMinDateTime;
  bool IsWide = false;
  float WideMargin = 0;
  int32_t NumAsk = 0;
  int32_t PhaseRental = 0;  // 0 not offered, 1 renting, 2 closed, -1 declined
  DateTime RentalStartTime = kZeroDateTime;

  // --- Start ------------------------------------------------------------------------------------------------------
  // Restores the stored wear at scene start, writing the defaults on the very first start.
  void initPP();

  // --- Clock (DBClock.cpp) ------------------------------------------------------------------------------------------
  // The login time, plus the game time unless `isLoginTime`.
  DateTime GetUtcTime(bool isLoginTime) const;
  int32_t GetUtcDay() const;
  // The nightly battle maintenance window, 23:56 to 00:04 on the profile clock.
  bool IsBattleMente() const;
  bool IsTimeUpdateParkList() const;
  void SetTimeUpdateParkList(bool isSuccess);
  void ResetUpdateParkListTime();
  void SetLastRelease();

  // --- Visitors (DBVisitors.cpp) ------------------------------------------------------------------------------------
  void GetVisitor(const std::string& lastLogin, int32_t ex, int32_t numV);

  // --- Riders and bots (DBBots.cpp) ------------------------------------------------------------------------------------
  glm::vec3 GetRandomPosition() const;
  // The bot profile named `uname`, or for an empty name the first profile of the stock for which `isInUse`
  // says no computer-driven rider uses it yet. Null when there is none.
  std::shared_ptr<BotInfo> GetBot(const std::string& uname,
                                  const std::function<bool(const BotInfo&)>& isInUse) const;
  std::string GetStrBotStock() const;

  // --- Riders in the park (skater/DBSkaters.cpp, beside the riders) ------------------------------------------------
  // The rider of `Skaters` whose scene object is `object`, or null.
  Skater* GetSkater(const kt::GameObject* object) const;
  // Takes every computer-driven rider out of `Skaters` and destroys its scene object; the player's stays.
  void RemoveBots();
  // Holds every computer-driven rider of `Skaters` where it is (a menu shows), and lets them ride on again.
  void PauseBots();
  void EndPauseBots();
  // GetBot with the computer-driven riders of `Skaters` as the users of the stock's profiles.
  std::shared_ptr<BotInfo> GetBot(const std::string& uname) const;
  void SetBotStockByStr(const std::string& text);

  // --- Identity, park file and small settings (DB.cpp) -----------------------------------------------------------------
  void SetWarps(std::vector<glm::vec3> positions);
  void SetParkMove(int32_t num) {}
  void ChangeName(const std::string& name);
  // A player id names files (the park file, shared parks, visits): letters, digits, "-" and "_" only.
  static bool IsUserId(const std::string& id);
  std::string GetParkJsonName() const;
  std::string GetParkJsonPath() const;
  // The park file's bytes; empty (with a log line) when it cannot be read.
  std::string GetParkJsonBytes() const;
  void AskReviewReqest();
  void ShowMemotyProfiler() const;
  // Stores the options of the settings screen ("Language", "Sound", "Bot").
  void SaveSettings();
  // Stores `StrUnlockJib` under its own key.
  void SaveStrUnlockJib();

  // --- Jib stock (DBJibOps.cpp) -------------------------------------------------------------------------------------------
  // Takes `ju` as the jib unlock string (stored when it changes) and gives every type with a count above 0
  // that many units. A text that is not pairs of integers is refused with a log line.
  void SetStrJib(const std::string& ju);
  // Buys one more unit of jib type `id` for `cost` coins: its count in the unlock string goes up by one and
  // is stored. Without enough coins `actFailed` runs and nothing changes.
  void UnlockJibSave(int32_t id, int32_t cost, const Action& actSuccess = {}, const Action& actFailed = {});

  // --- Currencies (DBCurrency.cpp) --------------------------------------------------------------------------------------
  int32_t GetTotalX() const { return CurrentFreeX + CurrentChargedX; }
  // Spends `num` X, free X first. More than the total is refused: `actFailed` runs and nothing changes.
  void PayX(int32_t num, bool isSave, const Action& actSuccess = {}, const Action& actFailed = {});
  void AddX(int32_t num, bool isFree, const Action& actSuccess = {}, const Action& actFailed = {});
  // Stores both X balances (for callers that change them directly).
  void SaveX();
  // Adds (or with a negative `num` deducts) coins through the shell's coin wallet.
  void FluctCoin(int32_t num);

  // --- Stamina (DBStamina.cpp) -------------------------------------------------------------------------------------------
  void FluctStamina(int32_t num);
  void consumStamina();
  void SaveStamina();

  // --- Experience and rank (DBRank.cpp) ----------------------------------------------------------------------------------------
  int32_t AddEx(int32_t points, float sumscore);
  // The EX a ride's landed runs (`points`) and their summed score bring: at most 10.
  static int32_t ExForRide(int32_t points, float sumscore);
  // Stores `CurrentEx` (for callers that change it directly, such as the battle's prize).
  void SaveEx();
  void UpdRankHistory(int32_t newrank);
  int32_t GetLastRank() const;
  static int32_t GetSumRank(const std::string& str_ranks);
  static std::string GetClass(const std::string& str_ranks);
  // The class a battle's `entrant`-th bot (0 first) rides at against a player of `playerClass`: a field
  // matched to the player, a few classes above, most around it.
  static std::string BattleBotClass(const std::string& playerClass, int32_t entrant);
  // A class letter's place on the ladder: 0 for S, the strongest, to 8 for N (also for an unknown letter).
  static int32_t ClassRank(const std::string& letter);

  // --- Trick rental (DBTrickOps.cpp) --------------------------------------------------------------------------------------
  // The answer to the rental offer (1 renting, -1 declined); the rental's day starts now.
  void AskRentalSuggest(int32_t res);
  // Gives the rental back (the rented tricks go away again) and closes it.
  void EndRental(const Action& actSuccess, const Action& actFailed);
  // Closes the rental; the player keeps whatever it gave.
  void EndRentalFix();
  // A rental is running and its day is over.
  bool IsRentalOver() const;
  // The draw the player gets: pays `cost` X (free X first), draws `num` tricks and restores 10 stamina.
  // False, with nothing drawn, when the payment is refused.
  bool BuyTrickDraw(int32_t num, int32_t cost);

  // --- Wear (DBWear.cpp) ---------------------------------------------------------------------------------------------------
  void SetStrWear(const std::string& strW, const std::string& strU);
  void SetTextures(const std::array<int32_t, kWearLength>& texs);
  void SetTexturesInt();
  void SetClothUnlocks();
  static std::unordered_map<std::string, int32_t> GetHashByStrWear(const std::string& strW);
  static bool IsWearDefault(const std::string& nw);
  // The face picture of riders in the starting look ("Texture/ui/thm0"), made once.
  std::shared_ptr<kt::Texture> GetDefaultFace();
  // Buys cloth item `te` of category `ty`: false when already owned.
  bool GetItem(int32_t ty, int32_t te);
  void GetItemSave(const Action& actSuccess = {}, const Action& actFailed = {}) const;

  // --- What the scene and the screens change (DBPlay.cpp) --------------------------------------------------------------
  // The settings screen's options; SaveSettings stores them.
  void SetLanguage(const std::string& lang) { Lang = lang; }
  void SetSound(bool on) { IsSound = on; }
  void SetBots(bool on) { IsBot = on; }
  // The screen's shape, measured again whenever the screen's size changes: a wide one keeps `margin` clear at
  // its sides.
  void SetWideScreen(bool wide, float margin);
  // The margin the screens' edge controls keep now: 0 on a screen narrower than 2:1.
  float CurrentWideMargin() const { return IsWide ? WideMargin : 0.0f; }
  // The park the scene shows: 0 the player's own, 1 another player's, 2 the battle park.
  void ShowPark(int32_t parkId) { ParkID = parkId; }
  // ShowPark, in the mode that park is ridden in.
  void EnterPark(int32_t parkId);
  void ReturnToMyPark() { gameMode = MYPARK; }
  // Adds a battle prize's EX and stores it.
  void AwardEx(int32_t ex);
  // The riders of the scene, the player's joining first.
  void JoinRider(Skater& rider) { Skaters.push_back(&rider); }
  void LeaveRider(const Skater* rider) { std::erase(Skaters, rider); }
  void ForgetRiders() { Skaters.clear(); }
  // The player's own park document as last read or written.
  void KeepMyPark(const std::string& json) { dbJib.JsonParkMy = json; }
  // Another player's park to visit next: its document, and its owner's name, look and tricks for its bots.
  void VisitPark(const std::string& owner, const std::string& wear, const std::string& trick, const std::string& json);
  void SetParkOwner(const std::string& owner) { CurrentParkOwnerName = owner; }
  // The shared parks the list shows (owner id, shown name, wear, tricks), and those the player picked.
  void SetParkList(std::vector<std::vector<std::string>> rows) { ListParkInfoNew = std::move(rows); }
  void SetPickedParks(std::vector<std::vector<std::string>> rows) { ListParkInfoPick = std::move(rows); }
  void SetVisitors(std::vector<VisitorInfo> visits) { Visitors = std::move(visits); }
  // New visits were counted: the screens that show them are made anew.
  void CountVisitArrival() { ++VisitArrivals; }
  // The device's clock minus the server's, in milliseconds, as the server measured it.
  void SetServerClockGap(double milliseconds) { GapDeviceTime = milliseconds; }

 private:
  kt::BrawnManager& wallet_;
  kt::Random& random_;
  // Reads every persisted value back (DBRestore.cpp).
  void RestoreProfile();
  void RestoreIdentity();
  // The tricks and the rental's phase and start time (DBTrickOps.cpp).
  void RestoreTricks();
};
