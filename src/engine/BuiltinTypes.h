#pragma once

namespace pw {
// Registers the engine's own component types by name (idempotent).
void registerBuiltinTypes();
}  // namespace pw
