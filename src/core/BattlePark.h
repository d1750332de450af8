#pragma once
#include <string>

// The built-in park of score battles, a park document.
const std::string& BattleParkDocument();
