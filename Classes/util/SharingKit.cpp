/*
 * Keeps one borrowed kit for the whole program and hands out a built-in one while none is
 * installed.
 */
#include "util/SharingKit.h"

namespace {

class MissingKit final : public SharingKit {
public:
    void open(const std::string&, bool) override {}
    void setPlatformConfig(Platform, const Dictionary&) override {}
    void showShareMenu(const Menu&, const Dictionary&, ResultHandler onResult) override {
        // Runs before showShareMenu() returns, so the caller must be ready for the result by then.
        onResult(State::kFailure, Platform::kNone, {}, "the host has no sharing kit");
    }
    void toast(const std::string&) override {}
};

SharingKit* g_installed = nullptr;

}  // namespace

SharingKit& SharingKit::current() {
    static MissingKit missing;
    return g_installed ? *g_installed : missing;
}

void SharingKit::install(SharingKit* kit) {
    g_installed = kit;
}
