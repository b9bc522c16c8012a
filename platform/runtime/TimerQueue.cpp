/*
 * Keeps armed callbacks in two maps, one sorted by due time and arming order, the other leading
 * from a handle to its due time so that an entry can be found by handle alone. The queue never
 * runs a callback itself: dueAt() lists the due keys and take() removes one entry and hands its
 * callback over. Entries may therefore be armed or disarmed between the two calls.
 */
#include "platform/runtime/TimerQueue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::runtime {

std::int64_t delayMicros(double delayMs) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(delayMs > 0)) return 0;
    return std::llround(std::min(delayMs, kMaxDelayMs) * 1000.0);
}

namespace {
std::uint64_t nextSeq = 1;
}

std::uint64_t TimerQueue::arm(std::int64_t dueMicros, std::function<void()> fire) {
    const auto seq = nextSeq++;
    // Both maps change together here, in disarm() and in take(); armed() looks only at dueOf_.
    byDue_.emplace(Key{dueMicros, seq}, std::move(fire));
    dueOf_.emplace(seq, dueMicros);
    return seq;
}

bool TimerQueue::disarm(std::uint64_t handle) {
    auto it = dueOf_.find(handle);
    if (it == dueOf_.end()) return false;
    byDue_.erase(Key{it->second, handle});
    dueOf_.erase(it);
    return true;
}

std::optional<std::int64_t> TimerQueue::earliestDue() const {
    if (byDue_.empty()) return std::nullopt;
    return byDue_.begin()->first.dueMicros;
}

std::vector<TimerQueue::Key> TimerQueue::dueAt(std::int64_t nowMicros) const {
    std::vector<Key> keys;
    for (const auto& [key, fn] : byDue_) {
        if (key.dueMicros > nowMicros) break;
        keys.push_back(key);
    }
    return keys;
}

std::function<void()> TimerQueue::take(const Key& key) {
    auto it = byDue_.find(key);
    if (it == byDue_.end()) return nullptr;
    auto fn = std::move(it->second);
    byDue_.erase(it);
    dueOf_.erase(key.seq);
    return fn;
}

}  // namespace platform::runtime
