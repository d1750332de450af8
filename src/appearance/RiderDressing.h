#pragma once
#include <string>

namespace kt {
class GameObject;
class Random;
}  // namespace kt
class SkaterEdit;

// Gives a rider (or the rider template) its appearance: SkaterEdit beside its Skater, the man's and the
// woman's dressing ("attachAvaterMan", "attachAvaterWomen") and the slim shoes ("ShoesThin"). The rider
// keeps the body model it has as "model" (the template's default, "person_man_t1p1").
SkaterEdit& AddAppearance(kt::GameObject& rider);

// Dresses a rider in a wear code text ("0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0"); a text that does not parse
// dresses it in the starting look. For bots: SkaterAI.SetAvatar.
void DressRider(SkaterEdit& edit, const std::string& wear);

// A wear code text for a random look: mostly men and women, now and then a robot, a skeleton or a bear,
// every item, colour and variant drawn from its range. For bots: SkaterAI.SetAvatarRandom.
std::string RandomWear(kt::Random& random);
