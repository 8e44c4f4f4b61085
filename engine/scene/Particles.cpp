/*
 * Reads particle recipes from plists, shares them through a cache by file name, and moves and
 * draws the particles they describe. The first animate call emits the burst and plays the warm-up;
 * every call then ends in simulate, which ages and moves the particles, removes the dead and emits
 * new ones. draw changes nothing and derives size, colour and fade from each particle's age. An
 * emitter without a recipe stays empty, and its constructor does not switch animation on, since
 * animate uses the recipe unchecked.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr float kMostParticles = 1000;
constexpr float kLongestWarmUp = 30;
constexpr float kWarmUpStep = 0.05f;

struct Range {
    float middle = 0;
    float spread = 0;

    Range() = default;
    Range(const Plist& plist, const std::string& key, float fallback = 0)
        : middle(plist.number(key, fallback)), spread(plist.number(key + "Spread")) {}
    float pick() const { return middle + spread * Random::jitter(); }
};

// Gives white for a text that does not start with '#'. With nine characters the lowest byte is the
// alpha: "#ff800040" splits into the colour ff8000 and the alpha 40 (hexadecimal).
Color parseColor(const std::string& text) {
    constexpr size_t kWithAlpha = sizeof "#rrggbbaa" - 1;
    if (!text.starts_with('#')) return kWhite;
    const auto value = static_cast<uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16));
    return text.size() == kWithAlpha ? Color::rgb(value >> 8, static_cast<uint8_t>(value)) : Color::rgb(value);
}

/// Empty when the picture does not load or the area is not a part of it.
Picture readPicture(const Plist& plist) {
    const Picture whole = Picture::file(plist.text("picture"));
    const Rect area{plist.number("areaX"), plist.number("areaY"), plist.number("areaWidth", whole.rect.width),
                    plist.number("areaHeight", whole.rect.height)};
    // The area must lie wholly inside. For a picture 64 wide, areaX 32 without an areaWidth
    // reaches to 96 and is refused.
    if (area.width <= 0 || area.height <= 0 || Rect::of(whole.size()).overlap(area) != area) return {};
    return whole.part(area);
}

}  // namespace

struct ParticleRecipe {
    explicit ParticleRecipe(const Plist& plist)
        : picture(readPicture(plist)),
          blend(plist.text("blend") == "add" ? Blend::kAdd : Blend::kNormal),
          inWorld(plist.text("space") == "world"),
          duration(plist.number("duration", -1)),
          rate(std::clamp(plist.number("rate"), 0.f, kMostParticles)),
          burst(std::clamp(plist.number("burst"), 0.f, kMostParticles)),
          warmUp(std::min(plist.number("warmUp"), kLongestWarmUp)),
          life(plist, "life", 1),
          x(plist, "x"),
          y(plist, "y"),
          angle(plist, "angle"),
          speed(plist, "speed"),
          size(plist, "size", picture.rect.width),
          rotation(plist, "rotation"),
          spin(plist, "spin"),
          gravity(plist.number("gravityX"), plist.number("gravityY")),
          drag(plist.number("drag")),
          endScale(plist.number("endScale", 1)),
          fadeIn(plist.number("fadeIn")),
          startColor(parseColor(plist.text("startColor"))),
          endColor(parseColor(plist.text("endColor"))) {}

    size_t capacity() const {
        // The number alive at once if each lives as long as possible: burst 10, rate 20 and life 2
        // with spread 0.5 give 10 + 20 * 2.5 + 2 = 62.
        return static_cast<size_t>(
            std::clamp(burst + rate * (life.middle + std::abs(life.spread)) + 2, 0.f, kMostParticles));
    }

    // Must stay declared before size, whose default is this picture's width: members are
    // initialised in the order of declaration.
    Picture picture;
    Blend blend;
    bool inWorld;
    float duration, rate, burst, warmUp;
    Range life, x, y, angle, speed, size, rotation, spin;
    Vec2 gravity;
    float drag, endScale, fadeIn;
    Color startColor, endColor;
};

// emit fills this by position, so the order of the fields must match the list there.
struct Particles::Particle {
    Vec2 emitter;  // where the emitter was in the window at the particle's birth
    Vec2 position;
    Vec2 velocity;
    float age, life, size, rotation, spin;
};

namespace {

// Never destroyed, for the same reason as the skeleton cache: a director may purge it after main() returns.
std::map<std::string, std::shared_ptr<const ParticleRecipe>, std::less<>>& recipes() {
    static auto* cached = new std::map<std::string, std::shared_ptr<const ParticleRecipe>, std::less<>>;
    return *cached;
}

std::shared_ptr<const ParticleRecipe> recipeFor(std::string_view file) {
    if (const auto found = recipes().find(file); found != recipes().end()) return found->second;
    const auto plist = Plist::load("particle system", file);
    if (!plist) return nullptr;
    auto recipe = std::make_shared<const ParticleRecipe>(*plist);
    // Only a usable recipe is cached; after a failure the next emitter with this name reads the
    // file again.
    if (recipe->picture) return recipes()[std::string(file)] = recipe;
    reportMissing("particle system", file, "its picture does not load or its area is not a part of it");
    return nullptr;
}

}  // namespace

Particles::Particles(std::string_view plist) : m_recipe(recipeFor(plist)) {
    if (!m_recipe) return;
    m_particles.reserve(m_recipe->capacity());
    setAnimated(true);
}

// Defined here because the vector needs the complete Particle to destroy its elements.
Particles::~Particles() = default;

void Particles::purgeCache() {
    recipes().clear();
}

int Particles::countParticles() const {
    return static_cast<int>(m_particles.size());
}

void Particles::animate(float dt) {
    // m_started is set even if emitting was stopped before the first call, in which case burst and
    // warm-up are left out for good.
    if (!std::exchange(m_started, true) && m_emitting) {
        emit(static_cast<int>(m_recipe->burst));
        for (float passed = 0; passed < m_recipe->warmUp; passed += kWarmUpStep) simulate(kWarmUpStep);
    }
    simulate(dt);
}

void Particles::simulate(float dt) {
    // Drag 2 and a step of 0.05 keep 0.9 of the velocity; the floor of 0 stops a large product
    // from reversing it.
    const float kept = std::max(0.f, 1 - m_recipe->drag * dt);
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity = particle.velocity * kept + m_recipe->gravity * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    // Comes before emitting, so that the dead make room for new particles, and leaves only ages
    // below the life for draw.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!m_emitting) return;
    // Carries fractions over: at rate 50 and 60 steps a second, 0.83 emits nothing, then 1.67
    // emits one and keeps 0.67.
    m_owed += m_recipe->rate * dt;
    const float whole = std::floor(m_owed);
    m_owed -= whole;
    emit(static_cast<int>(whole));
    m_age += dt;
    m_emitting = m_recipe->duration < 0 || m_age < m_recipe->duration;
}

void Particles::emit(int count) {
    const ParticleRecipe& recipe = *m_recipe;
    const Vec2 emitter = count > 0 ? getWorldPosition() : Vec2{};
    // The reserved capacity is the limit, so the vector never reallocates here; particles beyond
    // it are dropped, not postponed.
    for (; count > 0 && m_particles.size() < m_particles.capacity(); --count) {
        const float radians = recipe.angle.pick() * kRadiansPerDegree;
        const Particle particle{emitter,
                                {recipe.x.pick(), recipe.y.pick()},
                                Vec2{std::cos(radians), std::sin(radians)} * recipe.speed.pick(),
                                0,
                                recipe.life.pick(),
                                recipe.size.pick(),
                                recipe.rotation.pick(),
                                recipe.spin.pick()};
        // A spread can push the life to 0 or below; such a particle is left out, which also keeps
        // draw from dividing by 0.
        if (particle.life > 0) m_particles.push_back(particle);
    }
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    if (m_particles.empty()) return;
    const ParticleRecipe& recipe = *m_recipe;
    const Vec2 emitter = getWorldPosition();
    // One unit wide with the picture's proportions, so scaling by size gives the width: a 64 by 32
    // picture at size 20 covers 20 by 10.
    const Rect shape = Rect::around({}, {1, recipe.picture.rect.height / recipe.picture.rect.width});
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const float size = particle.size * (1 + (recipe.endScale - 1) * t);
        Color color = Color::mix(recipe.startColor, recipe.endColor, t);
        // With fadeIn 0.2, a particle at t 0.05 is a quarter of the way from transparent; with 0
        // the test fails and nothing is divided.
        if (t < recipe.fadeIn) color = Color::mix(color.withAlpha(0), color, t / recipe.fadeIn);
        Affine place = state.transform * Affine::of(particle.position, particle.rotation, {size, size});
        if (recipe.inWorld) {
            // Undoes the emitter's movement since the birth: born at 100 with the emitter now at
            // 130, the particle is shifted by -30.
            place.tx += particle.emitter.x - emitter.x;
            place.ty += particle.emitter.y - emitter.y;
        }
        renderer.drawPicture(recipe.picture, shape, {place, state.color * color, recipe.blend});
    }
}

}  // namespace engine
