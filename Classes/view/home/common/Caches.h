#pragma once

/// Lets go of the skeletons, particle systems and textures that earlier scenes loaded and nothing shows any more.
void purgeCaches();
