/*
 * Numbers layer names by their place in a list kept by the engine, so a mask can hold each layer
 * as one bit.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace platform {

namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

}  // namespace

Layer Layer::Named(std::string_view name) {
    std::vector<std::string>& names = Engine::Get<LayerNames>().names;
    Layer layer;
    layer.index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the index one past the end, which is where it is now appended.
    if (layer.index == std::ssize(names)) names.emplace_back(name);
    assert(layer.index < 32);
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1U << Layer::Named(name).Index();
    return mask;
}

}  // namespace platform
