/*
 * Expands the header's field list into one assignment per field.
 */
#include "game/core/GlobalConstant.h"

void GlobalConstant::Reset() {
#define CITYBOUND_RESET_FIELD(type, name, initial) name = initial;
  CITYBOUND_GLOBAL_CONSTANT_FIELDS(CITYBOUND_RESET_FIELD)
#undef CITYBOUND_RESET_FIELD
}
