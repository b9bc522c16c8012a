#include "framework/core/async/GroupCompleter.h"

#include <algorithm>

namespace emberlith::core::async {

namespace {

bool sameFuture(const std::weak_ptr<Future>& a, const std::weak_ptr<Future>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

std::shared_ptr<GroupCompleter> GroupCompleter::create(std::vector<std::shared_ptr<Future>> futures) {
    auto group = std::make_shared<GroupCompleter>(Private{});
    for (const auto& member : futures) group->add(member);
    group->reportProgress();
    return group;
}

void GroupCompleter::append(std::vector<std::shared_ptr<Future>> futures) {
    _completed.clear();
    for (const auto& member : futures) add(member);
    reportProgress();
}

void GroupCompleter::add(const std::shared_ptr<Future>& member) {
    if (!member) return;
    std::weak_ptr<Future> weakMember = member;
    _futures.push_back(weakMember);
    // The member's callbacks own the group: it lives while a member is pending.
    auto self = std::static_pointer_cast<GroupCompleter>(shared_from_this());
    member->then([self, weakMember](const Values&) { self->onMemberComplete(weakMember); });
    member->progress([self](double ratio, const Values&) { self->onMemberProgress(ratio); });
}

void GroupCompleter::onMemberComplete(const std::weak_ptr<Future>& member) {
    auto it = std::find_if(_futures.begin(), _futures.end(),
                           [&](const std::weak_ptr<Future>& f) { return sameFuture(f, member); });
    if (it != _futures.end()) {
        _futures.erase(it);
        if (auto completed = member.lock()) _completed.push_back(std::move(completed));
    }
    reportProgress();
    if (_futures.empty()) {
        // Keep this group alive through its own completion: the member's
        // callback that owns it is being released.
        auto self = shared_from_this();
        complete();
        _completed.clear();
    }
}

void GroupCompleter::onMemberProgress(double ratio) {
    if (ratio < 1) reportProgress();
}

void GroupCompleter::reportProgress() {
    double total = 0;
    double current = 0;
    for (const auto& member : _completed) {
        const auto& record = member->currentProgress();
        total += record ? record->total : 1;
        current += record ? record->current : 1;
    }
    for (const auto& weakMember : _futures) {
        auto member = weakMember.lock();
        const auto* record = member && member->currentProgress() ? &*member->currentProgress() : nullptr;
        total += record ? record->total : 1;
        current += record ? record->current : 0;
    }
    sendProgress(Progress(current, total));
}

}  // namespace emberlith::core::async
