#include "ui/pictures/picture_cache.h"

#include <map>
#include <utility>

#include "ui/pictures/picture_render.h"

namespace drill {

QImage SharedPicture(TPictureId id, qreal devicePixelRatio) {
    // A handful of scales at most: one per screen the windows have been on.
    static std::map<std::pair<TPictureId, qreal>, QImage> drawn;
    const auto key = std::make_pair(id, devicePixelRatio);
    auto it = drawn.find(key);
    if (it == drawn.end()) it = drawn.emplace(key, RenderPicture(id, devicePixelRatio)).first;
    return it->second;
}

}  // namespace drill
