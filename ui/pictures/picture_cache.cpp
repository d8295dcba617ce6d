#include "ui/pictures/picture_cache.h"

#include <map>
#include <string>
#include <tuple>

#include "ui/pictures/picture_render.h"

namespace drill {

QImage SharedPicture(const TPictureInfo& info, qreal devicePixelRatio) {
    // A handful of scales at most: one per screen the windows have been on.
    using TKey = std::tuple<std::string, int, int, qreal>;
    static std::map<TKey, QImage> drawn;
    const TKey key{std::string(info.Tex), info.Width, info.Height, devicePixelRatio};
    auto it = drawn.find(key);
    if (it == drawn.end()) it = drawn.emplace(key, RenderPicture(info, devicePixelRatio)).first;
    return it->second;
}

}  // namespace drill
