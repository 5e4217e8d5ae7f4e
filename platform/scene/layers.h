#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

/// One of up to 32 named groups of scene objects. The default layer is named "Default".
class Layer {
public:
    Layer() = default;
    /// The layer of that name, made at first use.
    static Layer Named(std::string_view name);

    int Index() const { return index; }
    bool operator==(const Layer&) const = default;

private:
    int index = 0;
};

/// A set of layers.
class LayerMask {
public:
    LayerMask() = default;
    static LayerMask All() { return LayerMask(~std::uint32_t{0}); }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return ((bits >> layer.Index()) & 1U) != 0; }
    std::uint32_t Bits() const { return bits; }

private:
    explicit LayerMask(std::uint32_t bits) : bits(bits) {}

    std::uint32_t bits = 0;
};

}  // namespace platform
