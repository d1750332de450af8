#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TrickCatalogue.h"

namespace kt {
class Random;
}

// The player's tricks: how often each catalogue row was obtained and whether it is switched on, the queues
// the skater takes its tricks from, and the draw that hands out new ones. Owned by the profile.
//
// Count encoding, one entry per catalogue index: 0 not owned, n > 0 obtained n times and active, -n obtained
// n times and switched off in the trick editor.
class DBTrick {
 public:
  enum class TrickStates : int32_t { NONE = 0, HAVE = 1, ACTIVE = 2 };
  using Action = std::function<void()>;

  // The fixed slots of the rental draw.
  static constexpr int kRentalLength = 11;

  // The catalogue, the starting tricks (KickFlip, PopShoveit, Indy, Ollie and grinds 126-129) and the
  // queues. Reads nothing from the store; Restore() does.
  DBTrick();

  // Start of the game: the stored trick string, then the stored inactive list, then the rental record; then
  // the queues. A stored value that does not parse is logged and the starting value kept.
  void Restore();

  // ---- catalogue and counts ----
  // The row whose id is `id` (0-147, 998, 999), or null.
  const TrickInfo* GetTrickInfo(int32_t id) const;
  TrickStates GetTrickState(int32_t index) const;
  // Rebuilds StrTrick from Tricks and stores it, so the player keeps their tricks.
  void setStrTrick();
  // Takes the first 150 entries of a trick string as the counts and stores the string. A text with fewer
  // entries or an entry that is not an integer changes nothing and answers false.
  bool SetTricksByStr(std::string_view str);

  // ---- activation ----
  bool IsCanTrickDeactive(int32_t id) const;
  void TrickActivate(int32_t id, bool isa);
  // Stores the ascending indices of the switched-off tricks under "Inactive"; with isAllActivate every
  // trick is switched on again and the stored list is emptied.
  void SaveInactives(bool isAllActivate);
  // Switches off again the tricks of the stored "Inactive" list.
  void SetInactiveTricks();

  // ---- scores ----
  // The counts of the 131 air rows (0-122 and 130-137), in catalogue order.
  std::vector<int32_t> getAirTricks() const;
  // Score steps lost for switching off air tricks while fewer than ten are active.
  int32_t GetMinusNum() const;
  // Base score plus 10 % per extra copy, minus 10 % per penalty step; 50 for the coffin moves.
  int32_t GetScore(int32_t id) const;

  // ---- queues ----
  // Refills both queues from the counts and restarts them; done whenever the skating view opens.
  void SetQueueTrick();
  // The coming air trick; with `next` the queue moves on (cyclically) afterwards.
  const TrickInfo& GetTrickNextA(bool next);
  const TrickInfo& GetTrickNextNext() const;
  // The grind row of an orientation code: 1 nose, 2 tail, 3 plain, anything else the other plain grind.
  const TrickInfo& GetTrickNextG(int32_t ori) const;
  // The rows with a positive entry in a trick string (a bot's or a park owner's), in position order.
  static std::vector<const TrickInfo*> GetTrickQueueByStr(std::string_view str);

  // ---- draw and rental ----
  // Draws `num` tricks from `random` into GachaResults and raises their counts. A free draw is the rental: slot 9 is a
  // star-4 and slot 10 a star-5 trick, the rest common, and its tricks are recorded as rented.
  void DrawTricks(kt::Random& random, int32_t num, bool isFree);
  // Gives the rental back: the rented copies are taken off the counts and every trick is switched on again,
  // then actSuccess runs. It cannot fail.
  void ReturnRental(const Action& actSuccess, const Action& actFailed);
  // The player paid to keep the rented tricks: they are ordinary counts from now on.
  void KeepRental();

  std::array<int32_t, kTrickCount> Tricks{};
  std::vector<int32_t> GachaResults = std::vector<int32_t>(kRentalLength, 0);  // ids of the last draw
  std::string StrTrick;
  std::vector<const TrickInfo*> queueTrickA;  // active air tricks, rarest first
  std::vector<const TrickInfo*> queueTrickG;  // owned grinds
  int32_t currentQueueA = 0;
  int32_t currentQueueG = 0;
  static constexpr const TrickCatalogue& TrickInfoes = kTrickCatalogue;
  // Ids the rental draw added and that go away again when the rental is given back; empty otherwise.
  std::vector<int32_t> RentedTricks;

 private:
  void storeRentedTricks();
};

// The odds list of the trick editor: a "★n" heading per star value, then one line per drawable trick with its
// chance per slot.
std::string MakeGachaOddsText(bool isChinese);
