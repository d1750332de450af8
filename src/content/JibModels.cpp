#include <cstdlib>
#include <string>

#include "content/Content.h"
#include "content/JibCatalogueTable.h"
#include "content/JibFamilies.h"
#include "platform/resources/Resources.h"

void RegisterJibs() {
  // "Model/jib/NNN": the model of jib type NNN, generated when it is first loaded.
  kt::Resources::RegisterPrefix<kt::GameObject>("Model/jib/", [](const std::string& path) -> std::shared_ptr<kt::GameObject> {
    const std::string digits = path.substr(std::string("Model/jib/").size());
    char* end = nullptr;
    const long id = std::strtol(digits.c_str(), &end, 10);
    const JibType* type = digits.empty() || *end != '\0' ? nullptr : FindJibType(static_cast<int>(id));
    if (!type) return nullptr;  // not a jib type of the catalogue
    return type->family == JibFamily::Section ? BuildSectionModel(*type) : BuildSinglePieceModel(*type);
  });
}
