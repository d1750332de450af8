#pragma once
#include <string>

#include "platform/net/Server.h"

// Where parks and visits live on a server, and the limits the server keeps on them.
namespace online_plan {

inline constexpr const char* kParks = "KT_PARKS";    // bucket: owner's online id -> signed share document
inline constexpr const char* kClock = "KT_CLOCK";    // bucket: the clock check's scratch values
inline constexpr const char* kVisits = "KT_VISITS";  // stream: "kt.visits.<owner>.<visitor>"
inline constexpr const char* kReports = "KT_REPORTS";  // stream: "kt.reports.<owner>", read by the server's keeper

// What each signature vouches for.
inline constexpr const char* kParkPurpose = "kickturn-park";
inline constexpr const char* kVisitPurpose = "kickturn-visit";
inline constexpr const char* kReportPurpose = "kickturn-report";

inline constexpr size_t kMaxParkBytes = 1u << 20;  // a share document with its 512 x 512 picture is far less
inline constexpr size_t kMaxVisitBytes = 16u << 10;
inline constexpr int kNewestParks = 48;             // the new tab's places

inline std::string VisitSubject(const std::string& owner, const std::string& visitor) {
  return "kt.visits." + owner + "." + visitor;
}
inline std::string VisitsTo(const std::string& owner) { return "kt.visits." + owner + ".*"; }
inline std::string ReportSubject(const std::string& owner) { return "kt.reports." + owner; }

// The buckets, streams and limits a server for the game holds.
kt::net::StorePlan Plan();

// An online id ("o" and 32 hexadecimal digits), as opposed to a player id of the share files.
bool IsOnlineId(const std::string& id);

}  // namespace online_plan
