#pragma once
// The controllers that live for the whole run: music, sound effects, analytics and the debug
// overlay. Each keeps the first copy made; later ones destroy themselves.

namespace PersistentControllers {

// Creates any of the four that does not exist yet; safe to call again.
void Create();

} // namespace PersistentControllers
