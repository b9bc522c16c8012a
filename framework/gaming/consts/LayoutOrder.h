#pragma once
// When a layout rule runs within a pass: lower orders first. Positions come
// before sizes, the margin rules ($right, $bottom) after both, then pivots,
// and the centring rules last. No rule uses FIRST_CONSTRAINS.
namespace corvath::gaming::consts {

struct LayoutOrder {
    static constexpr double POSITION = 0;
    static constexpr double SIZE = 10;
    static constexpr double FIRST_CONSTRAINS = 20;
    static constexpr double SECOND_CONSTRAINS = 30;
    static constexpr double PIVOTS = 40;
    static constexpr double THIRD_CONSTRAINS = 50;
};

}  // namespace corvath::gaming::consts
