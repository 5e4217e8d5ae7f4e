#pragma once

/// A block's footprint on the barricade: columns wide by slots tall.
enum class SnapSize { OneXOne = 0, OneXTwo = 1, TwoXOne = 2, TwoXTwo = 3 };

constexpr int ColumnsOf(SnapSize size) {
    return size == SnapSize::TwoXOne || size == SnapSize::TwoXTwo ? 2 : 1;
}

constexpr int SlotsOf(SnapSize size) {
    return size == SnapSize::OneXTwo || size == SnapSize::TwoXTwo ? 2 : 1;
}

/// From one column to the next, along x.
inline constexpr float kColumnSpacing = 2.4f;
