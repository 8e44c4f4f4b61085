/*
 * Looks up pictures by name and cuts sheets into them. addSheet() loads a plist and its one
 * texture, then enters its frames and its copies of files into two maps, which frame() and file()
 * search. forgetSheets() empties both, while pictures already handed out keep their texture.
 */
#include "engine/render/Picture.h"

#include <map>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"

namespace engine {

namespace {

std::set<std::string, std::less<>> g_sheets;
std::map<std::string, Picture, std::less<>> g_frames;
std::map<std::string, Picture, std::less<>> g_fileCopies;

/// `text` is "x y width height" in the texture's pixels.
std::optional<Rect> frameRect(const std::string& text, const Texture& texture) {
    Rect rect;
    std::istringstream numbers(text);
    if (!(numbers >> rect.x >> rect.y >> rect.width >> rect.height)) return std::nullopt;
    // A rectangle that reaches past the texture is changed by the overlap and so refused.
    if (rect.overlap(Rect::of(texture.pixelSize())) != rect) return std::nullopt;
    // At density 2 the text "100 40 64 32" becomes 50, 20, 32, 16 in design pixels.
    const float density = texture.density();
    return Rect{rect.x / density, rect.y / density, rect.width / density, rect.height / density};
}

}  // namespace

Picture Picture::of(RefPtr<Texture> texture) {
    if (!texture) return {};
    return {texture, Rect::of(texture->size())};
}

Picture Picture::file(std::string_view name) {
    // A copy in a loaded sheet comes before the file itself, so such pictures share the sheet's
    // texture.
    if (const auto found = g_fileCopies.find(name); found != g_fileCopies.end()) return found->second;
    return of(Texture::load(name));
}

Picture Picture::frame(std::string_view name) {
    if (const auto found = g_frames.find(name); found != g_frames.end()) return found->second;
    reportMissing("sheet frame", name);
    return {};
}

bool Picture::addSheet(std::string_view plist) {
    if (g_sheets.contains(plist)) return true;
    auto sheet = Plist::load("sheet", plist);
    if (!sheet) return false;
    const RefPtr<Texture> texture = Texture::load(sheet->text("texture"));
    if (!texture) {
        reportMissing("sheet", plist, "its texture does not load");
        return false;
    }
    for (const auto& [key, known] : {std::pair{"frames", &g_frames}, std::pair{"files", &g_fileCopies}}) {
        for (const auto& [name, place] : sheet->dicts[key]) {
            const auto rect = frameRect(place, *texture);
            if (!rect) {
                reportMissing("sheet", plist, "frame " + name + " is not a rectangle of its texture");
                return false;
            }
            (*known)[name] = {texture, *rect};
        }
    }
    // Listed only once every entry has passed, so a sheet that failed is read again on the next
    // call.
    g_sheets.emplace(plist);
    return true;
}

void Picture::forgetSheets() {
    g_sheets.clear();
    g_frames.clear();
    g_fileCopies.clear();
}

}  // namespace engine
