// Any bytes are a sheet, a particle system or a refusal that names the file, never a crash, a hang or a leak. What
// loads is also drawn: the sheet's frames and copies as sprites, and the emitter after a few steps.

#include <cstdint>
#include <cstdlib>

#include "engine/core/Plist.h"
#include "engine/render/Picture.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr const char* kFile = "fuzzed.plist";
constexpr int kSteps = 5;

class RunningEngine : public EngineTest {
public:
    RunningEngine() {
        engine::Log::setWatcher([this](engine::Log::Kind kind, const std::string& text) {
            if (kind == engine::Log::Kind::kMissing && text.find(kFile) != std::string::npos) m_named = true;
        });
    }

    /// Returns whether it drew.
    bool read(std::string_view bytes) {
        using namespace engine;
        m_named = false;
        writeResource(kFile, bytes);
        const auto plist = Plist::load("fuzzed", kFile);
        refusalNamesTheFile(plist.has_value());
        if (!plist) return false;
        for (const auto& [key, value] : plist->values) plist->number(key);

        Picture::forgetSheets();
        const bool isSheet = Picture::addSheet(kFile);
        refusalNamesTheFile(isSheet);
        if (isSheet) {
            for (const auto& [name, place] : dict(*plist, "frames")) scene().addChild(Sprite::createFromFrame(name));
            for (const auto& [name, place] : dict(*plist, "files")) scene().addChild(Sprite::create(name));
        }
        Particles::purgeCache();
        scene().add(Particles::create(kFile))->setPosition(320, 480);
        step(kSteps);
        draw();
        // Textures stay loaded: uploading them again for each input would only make it slower.
        scene().removeAllChildren();
        return true;
    }

private:
    static std::map<std::string, std::string> dict(const engine::Plist& plist, const std::string& key) {
        const auto found = plist.dicts.find(key);
        return found == plist.dicts.end() ? std::map<std::string, std::string>{} : found->second;
    }

    void refusalNamesTheFile(bool loaded) {
        if (!loaded && !m_named) std::abort();
        m_named = false;
    }

    void TestBody() override {}

    bool m_named = false;
};

RunningEngine* g_engine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_engine) g_engine = new RunningEngine;
    if (g_engine->read(std::string_view(reinterpret_cast<const char*>(data), size))) {
        // At exit the window must close before the statics that the software renderer made in its first frame.
        static const int closing = std::atexit([] { delete g_engine; });
        (void)closing;
    }
    return 0;
}
