#pragma once

/// Lets go of the particle systems and textures that earlier scenes loaded and nothing shows any more.
/// Parsed skeletons stay.
void purgeCaches();
