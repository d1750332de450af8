#pragma once
#include <string>

// A placed jib's object is named from its deploy id and type id, three digits each: deploy id 7 of type 21
// is "007_021". Every reader takes the deploy id from characters 0-2 and the type id from characters 4-6.
std::string JibObjectName(int idDeploy, int idModel);
// The three-digit number at `offset` of a jib object's name; -1 when the name has no digits there.
int JibNameNumber(const std::string& name, size_t offset);
inline int DeployIdOfJibName(const std::string& name) { return JibNameNumber(name, 0); }
inline int TypeIdOfJibName(const std::string& name) { return JibNameNumber(name, 4); }
