/*
 * Turns a shared park into JSON text and back, and stores the player's own one in the data folder.
 * ToText and FromText are the two directions; FromText checks the kind, owner, time, park and
 * picture in that order and stops at the first fault. Write goes through ToText, while ReadAll
 * leaves reading and choosing to SharedParkFolder, which calls FromText for the files it could
 * read.
 */
#include "park/SharedPark.h"

#include <nlohmann/json.hpp>

#include "core/DB.h"
#include "park/Base64.h"
#include "park/ParkDocument.h"
#include "park/SharedParkFolder.h"
#include "platform/render/Image.h"
#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"

using Json = nlohmann::ordered_json;

namespace {
constexpr const char* kKind = "kickturn-park";
constexpr int kVersion = 1;

// Returns the fault as the end of a sentence ("has ..."), which the folder reader puts after "it "
// in its log line; an empty string means the park passed. The text in parkJson counts only in that
// case.
std::string CheckPark(const Json& park, std::string& parkJson) {
  if (!park.is_object()) return "has no park document";
  parkJson = park.dump();
  const ParkDocumentReading reading = ReadParkDocument(parkJson);
  if (!reading.ok()) return "has a park document that " + reading.error;
  // Exactly 150 jibs still pass; 151 are refused.
  if (reading.document.parkInfo.size() > static_cast<size_t>(SharedPark::kMaxJibs))
    return "has " + std::to_string(reading.document.parkInfo.size()) + " jibs, more than a park holds";
  // The park is kept as it was read, without keys it does not know.
  parkJson = reading.document.ToJson();
  return {};
}
}  // namespace

std::shared_ptr<kt::Texture> SharedPark::PictureTexture() const {
  const auto image = picture.empty() ? std::nullopt : kt::Image::Decode(picture, kMaxPictureSide);
  return image ? image->ToTexture() : nullptr;
}

std::string SharedPark::ToText() const {
  Json out{{"kind", kKind}, {"version", kVersion}};
  owner.WriteTo(out);
  out["time"] = FormatDateTime(time);
  out["park"] = Json::parse(parkJson.empty() ? "{}" : parkJson, nullptr, false);
  out["picture"] = base64::Encode(picture);
  // Bytes that are not valid UTF-8, say in a name, are written as the replacement character; the
  // default handler would throw.
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SharedPark> SharedPark::FromText(const std::string& text, std::string& error) {
  // With exceptions off, broken text gives a discarded value, which is no object and so fails the
  // kind check below.
  const Json in = Json::parse(text, nullptr, false);
  const auto fail = [&](std::string what) -> std::optional<SharedPark> {
    error = std::move(what);
    return std::nullopt;
  };
  // Compared as JSON values: a "kind" that is no text is no share file, not an exception.
  if (!in.is_object() || !in.contains("kind") || in["kind"] != kKind) return fail("is not a shared park");
  SharedPark park;
  if (auto fault = park.owner.ReadFrom(in); !fault.empty()) return fail(fault);
  const auto time = in.contains("time") && in["time"].is_string() ? ParseDateTime(in["time"].get<std::string>())
                                                                  : std::nullopt;
  if (!time) return fail("has no time it was shared");
  park.time = *time;
  // A missing park is passed on as null and refused there as no document.
  if (auto fault = CheckPark(in.contains("park") ? in["park"] : Json(), park.parkJson); !fault.empty())
    return fail(fault);
  // A picture that is missing, empty or no string leaves the park without one; a picture that is
  // there but does not decode refuses the whole file.
  if (in.contains("picture") && in["picture"].is_string() && !in["picture"].get_ref<const std::string&>().empty()) {
    auto bytes = base64::Decode(in["picture"].get<std::string>());
    // Decoded just as a check: the pixels are dropped and the compressed bytes kept, to be decoded
    // again by PictureTexture.
    if (!bytes || !kt::Image::Decode(*bytes, kMaxPictureSide)) return fail("has a picture that is not a JPEG");
    park.picture = std::move(*bytes);
  }
  return park;
}

std::filesystem::path SharedPark::FileOf(const std::filesystem::path& dataFolder, const std::string& userId) {
  return dataFolder / kFolder / ("park_" + userId + ".json");
}

bool SharedPark::Write(const std::filesystem::path& dataFolder) const {
  // The id becomes part of the file name, so it is checked before FileOf builds the path.
  if (!DB::IsUserId(owner.userId)) {
    kt::Log("No share file for the player id \"" + owner.userId + "\"");
    return false;
  }
  std::error_code error;
  // The error code keeps this from throwing and is not looked at: a folder that could not be made
  // shows as a failed write below.
  std::filesystem::create_directories(dataFolder / kFolder, error);
  const auto path = FileOf(dataFolder, owner.userId);
  if (!kt::WriteFileAtomically(path, ToText())) return false;
  kt::Log("Shared the park as " + path.string());
  return true;
}

std::vector<SharedPark> SharedPark::ReadAll(const std::filesystem::path& dataFolder, const std::string& ownId) {
  SharedParkFolder folder(dataFolder, ownId);
  // The work is done in the condition. Read takes at least one file per call until none is left,
  // so the loop ends.
  while (!folder.Read(kMaxFileBytes)) {
  }
  return folder.Parks();
}
