// Registers every scene builder and template of the game by name.
#pragma once

namespace content {

void registerAll();

}  // namespace content
