#include "view/home/common/Caches.h"

#include "engine/render/Texture.h"
#include "engine/scene/Particles.h"
#include "engine/skeleton/SkeletonData.h"

void purgeCaches() {
    engine::SkeletonData::purgeCache();
    engine::Particles::purgeCache();
    // Last, since the other two hold textures.
    engine::Texture::purgeUnused();
}
