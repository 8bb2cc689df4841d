/*
 * Copies node references into the checkpoints once at start, pairing them by index up to the
 * shorter list; an empty checkpoint entry is skipped without shifting the later pairs.
 */
#include "game/missions/NodeAssigneHandler.h"

#include "engine/core/Log.h"
#include "game/missions/NodeCounter.h"
#include "kits/vehicles/PathNode.h"

void NodeAssigneHandler::Start() {
  if (nodeCounters.size() < nodes.size())
    engine::Log::Warning("NodeAssigneHandler: ", nodes.size(), " nodes but only ", nodeCounters.size(),
                         " checkpoints; the rest keep no node");
  for (size_t i = 0; i < nodes.size() && i < nodeCounters.size(); ++i)
    if (nodeCounters[i]) nodeCounters[i]->node = nodes[i];
}
