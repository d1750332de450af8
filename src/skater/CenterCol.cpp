/*
 * Passes every trigger entry to the rider, whichever collider was touched.
 */
#include "skater/CenterCol.h"

#include "skater/Skater.h"

void CenterCol::OnTriggerEnter(kt::Collider&) {
  skater->TouchBalance();
}

