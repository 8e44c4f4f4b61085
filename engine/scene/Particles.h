#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

/// An emitter read from a ".plist" file, a flat dict. A number KEY may have a KEYSpread (plus or minus):
///
///   picture                  file name
///   areaX, areaY,            the part of it to use, y from the top; all of it by default
///   areaWidth, areaHeight
///   blend                    "normal" or "add"
///   space                    "world" (particles stay behind a moving emitter) or "local"
///   duration                 seconds of emitting; below 0 for ever
///   rate, burst              particles a second; particles at the start
///   warmUp                   seconds that have already passed at the start
///   life*                    seconds
///   x*, y*                   where a particle starts
///   angle*, speed*           degrees counter-clockwise from the right; px/s
///   gravityX, gravityY, drag px/s/s; the share of its speed that a particle loses each second
///   size*, endScale          width in px; the factor that it has reached at the end
///   rotation*, spin*         degrees; degrees a second
///   startColor, endColor     "#rrggbbaa"
///   fadeIn                   the share of its life over which a particle appears
///
/// A missing or damaged file is reported and gives an emitter without particles.
class Particles : public Node {
public:
    static RefPtr<Particles> create(std::string_view plist) { return make<Particles>(plist); }
    explicit Particles(std::string_view plist);
    ~Particles() override;

    /// Drops the cached recipes and their pictures; live emitters keep theirs.
    static void purgeCache();

    void stopEmitting() { m_emitting = false; }
    int countParticles() const;

protected:
    void animate(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle;

    void simulate(float dt);
    void emit(int count);

    std::shared_ptr<const ParticleRecipe> m_recipe;
    std::vector<Particle> m_particles;
    float m_age = 0;
    float m_owed = 0;
    bool m_emitting = true;
    bool m_started = false;
};

}  // namespace engine
