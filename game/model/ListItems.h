#pragma once
// Helpers of the model's observable lists (rooms, levels): the items of a list
// typed, and a score summed over items, held at the largest unsigned 32-bit
// value rather than wrapping round (scores from a damaged store can be huge).
//   for (const auto& level : itemsOf<Level>(*_levels)) ...
//   totalScore->setValue(sumOf(levelList(), [](const Level& l) { return l.bestScore->value(); }));
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "framework/gaming/binding/BindableArray.h"

namespace corvath::games::brambletap::model {

template <class T>
std::vector<std::shared_ptr<T>> itemsOf(const gaming::binding::BindableArray& list) {
    std::vector<std::shared_ptr<T>> items;
    for (const gaming::binding::Value& item : list.value()) {
        if (auto typed = item.as<T>()) items.push_back(std::move(typed));
    }
    return items;
}

template <class T, class Score>
std::uint32_t sumOf(const std::vector<std::shared_ptr<T>>& items, Score score) {
    std::uint64_t sum = 0;
    for (const auto& item : items) sum += score(*item);
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace corvath::games::brambletap::model
