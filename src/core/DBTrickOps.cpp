// The profile's side of the trick rental: its phase and start time, kept in the store so that a rental
// survives a restart and ends after a real day.
#include <chrono>

#include "core/DB.h"
#include "platform/scene/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr const char* kKeyPhaseRental = "PhaseRental";
constexpr const char* kKeyRentalStartTime = "RentalStartTime";
constexpr auto kRentalLength = std::chrono::hours(24);

bool IsRentalPhase(int32_t phase) { return phase >= -1 && phase <= 2; }
}  // namespace

void DB::AskRentalSuggest(int32_t res) {
  PhaseRental = res;
  RentalStartTime = GetUtcTime(false);
  auto& store = kt::PreferenceStore::Player();
  store.SetInt(kKeyPhaseRental, PhaseRental);
  store.SetString(kKeyRentalStartTime, FormatDateTime(RentalStartTime));
}

void DB::EndRental(const Action& actSuccess, const Action& actFailed) {
  dbTrick.ReturnRental(
      [&] {
        EndRentalFix();
        if (actSuccess) actSuccess();
      },
      actFailed);
}

void DB::EndRentalFix() {
  PhaseRental = 2;
  // Whatever is still rented now stays with the player (the return has already taken its copies back).
  dbTrick.KeepRental();
  kt::PreferenceStore::Player().SetInt(kKeyPhaseRental, PhaseRental);
}

bool DB::IsRentalOver() const { return PhaseRental == 1 && RentalStartTime + kRentalLength < GetUtcTime(false); }

void DB::RestoreTricks() {
  dbTrick.Restore();
  auto& store = kt::PreferenceStore::Player();
  const int32_t phase = store.GetInt(kKeyPhaseRental, 0);
  if (!IsRentalPhase(phase)) {
    kt::Log("Stored rental phase " + std::to_string(phase) + " is not a phase; the rental is not offered yet");
    return;
  }
  PhaseRental = phase;
  if (!store.HasKey(kKeyRentalStartTime)) return;
  const std::string stored = store.GetString(kKeyRentalStartTime);
  if (const auto start = ParseDateTime(stored))
    RentalStartTime = *start;
  else
    kt::Log("Stored rental start \"" + stored + "\" is not a date-time; a running rental is over");
}
