/*
 * Holds the starting values of a profile in the same text forms that the store uses, so they pass
 * through the same parsers as saved data. Some also serve as reference values: GetClass and
 * IsWearDefault compare against them as exact text.
 */
#pragma once
#include "core/DB.h"

// What a new profile starts with.
namespace profile_defaults {

inline constexpr const char* kStrWear = "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0";
// Six categories separated by ":", each with 20 items, where 1 means owned.
inline constexpr const char* kStrUnlockWear =
    "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0:0,0,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0:"
    "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0:0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0:"
    "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0:1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
// Pairs of type id and count. Types with count 0 must be listed too, because UnlockJibSave raises
// only the count of an id it finds here.
inline constexpr const char* kStrUnlockJib =
    "42,5,43,5,59,0,60,1,61,1,62,1,63,1,64,0,65,1,66,0,67,10,68,5,69,5,70,0,71,0,72,0,73,0,74,0,75,0,76,0,"
    "77,0,78,0,79,0,511,1,512,0,513,0,514,0,515,0,516,0,517,0,518,0,519,0,520,0,521,0";
// Must keep ten entries, the number that IsRankHistory demands.
inline constexpr const char* kRankHistory = "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
inline constexpr const char* kLang = "ja";

// Coin prices of the cloth items, [category][item]; items 10-19 are free.
inline constexpr DB::ClothTable kClothPrices = {{
    {0, 0, 500, 500, 500, 0, 0, 0, 0, 0},                               // persons
    {300, 300, 300, 300, 300, 300, 700, 700, 700, 500},                 // heads
    {500, 100, 300, 700, 700, 700, 700, 1000, 1200, 1500},              // tops
    {1000, 1000, 1000, 1000, 0, 0, 0, 0, 0, 0},                         // pants
    {300, 300, 300, 300, 300, 500, 500, 500, 500, 500},                 // shoes
    {100, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500},        // decks
}};

}  // namespace profile_defaults
