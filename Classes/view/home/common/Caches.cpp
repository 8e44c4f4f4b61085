#include "view/home/common/Caches.h"

#include "engine/render/Texture.h"
#include "engine/scene/Particles.h"

void purgeCaches() {
    engine::Particles::purgeCache();
    // Last, since the recipes hold textures.
    engine::Texture::purgeUnused();
}
