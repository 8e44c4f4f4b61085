/*
 * Keeps secrets in memory for the session and, when switched on, also in the desktop's secret
 * service through libsecret. Each operation deals with memory first and then calls the service,
 * blocking until it answers; the first error switches the service off and leaves memory to carry
 * on alone. The writable folder is part of each key, so different folders keep separate secrets.
 */
#include "engine/platform/SecretStore.h"

#include <libsecret/secret.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

const SecretSchema kSchema{
    .name = "game.PombleJump.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

bool g_useService = false;
std::map<std::string, std::string> g_session;

const char* folder() {
    return Files::writableFolder().c_str();
}

// A service that fails once is left alone: each further try could hold the game up until the bus times out.
void giveUpOn(GError* error) {
    if (!error) return;
    log("[SecretStore] secrets stay in memory: %s", error->message);
    g_error_free(error);
    g_useService = false;
}

}  // namespace

void SecretStore::useSecretService(bool use) {
    g_useService = use;
}

void SecretStore::store(const std::string& key, const std::string& secret) {
    // Kept in memory before the service is tried, so that load() finds it even if the service
    // fails.
    g_session[folder() + key] = secret;
    if (!g_useService) return;
    GError* error = nullptr;
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Pomble Jump " + key).c_str(), secret.c_str(),
                               nullptr, &error, "folder", folder(), "key", key.c_str(), nullptr);
    giveUpOn(error);
}

std::optional<std::string> SecretStore::load(const std::string& key) {
    if (const auto found = g_session.find(folder() + key); found != g_session.end()) return found->second;
    if (!g_useService) return std::nullopt;
    GError* error = nullptr;
    gchar* stored =
        secret_password_lookup_sync(&kSchema, nullptr, &error, "folder", folder(), "key", key.c_str(), nullptr);
    giveUpOn(error);
    // Null means either an error, already dealt with, or no such entry.
    if (!stored) return std::nullopt;
    // The copy answers later loads without the service, and must be made before the library's
    // string is freed.
    const std::string& secret = g_session[folder() + key] = stored;
    secret_password_free(stored);
    return secret;
}

void SecretStore::erase(const std::string& key) {
    g_session.erase(folder() + key);
    if (!g_useService) return;
    GError* error = nullptr;
    secret_password_clear_sync(&kSchema, nullptr, &error, "folder", folder(), "key", key.c_str(), nullptr);
    giveUpOn(error);
}

void SecretStore::forgetSession() {
    // Stored entries remain in the service, so a later load() can fetch them again while it is in
    // use.
    g_session.clear();
}

}  // namespace engine
