#pragma once

namespace kt {
class Transform;
}

// While a battle's entry list shows: a fixed wide shot of the park.
void FrameBattleEntries(kt::Transform& camera);
