/*
 * Merges several futures into one by counting pending members and summing their progress records.
 * Adding a member installs callbacks on it; these lower the count and republish the sum, and the
 * last completion completes the group's own future. The count decides completion, not the member
 * list, because the list also holds finished members for the sum.
 */
#include "framework/core/async/GroupCompleter.h"

#include <algorithm>

namespace emberlith::core::async {

std::shared_ptr<GroupCompleter> GroupCompleter::create(std::vector<std::shared_ptr<Future>> futures) {
    auto group = std::make_shared<GroupCompleter>(Private{});
    for (const auto& member : futures) group->add(member);
    group->reportProgress();
    return group;
}

void GroupCompleter::append(std::vector<std::shared_ptr<Future>> futures) {
    // The pending count needs no change here, since each finished member was subtracted when it
    // completed.
    std::erase_if(members_, [](const std::shared_ptr<Member>& m) { return !m->pending; });
    for (const auto& member : futures) add(member);
    reportProgress();
}

void GroupCompleter::add(const std::shared_ptr<Future>& future) {
    if (!future) return;
    auto member = std::make_shared<Member>(Member{future, future.get(), nullptr});
    members_.push_back(member);
    ++pendingCount_;
    // The member's callbacks own the group: it lives while a member is pending.
    auto self = std::static_pointer_cast<GroupCompleter>(shared_from_this());
    // The member must still be waiting at this point: a completed future ignores then, so its
    // share of the count would never be taken off.
    future->then([self, member](const Values&) { self->onMemberComplete(member); });
    future->progress([self](double ratio, const Values&) { self->onMemberProgress(ratio); });
}

void GroupCompleter::onMemberComplete(const std::shared_ptr<Member>& member) {
    if (member->pending) {
        member->pending = false;
        // Holding the finished future keeps its last progress record readable after its producer
        // has let go of it.
        member->keep = member->future.lock();
        --pendingCount_;
    }
    // Sent before completing, because completion drops the group's progress callback.
    reportProgress();
    if (pendingCount_ == 0) {
        // Keep this group alive through its own completion: the member's
        // callback that owns it is being released.
        auto self = shared_from_this();
        complete();
        members_.clear();
    }
}

void GroupCompleter::onMemberProgress(double ratio) {
    if (ratio < 1) reportProgress();
}

void GroupCompleter::reportProgress() {
    double total = 0;
    double current = 0;
    // A member finished without a record, one pending at 3 of 4 and one pending without a record
    // give 4 of 6. An expired member is never read through its raw pointer and counts as 0 of 1.
    for (const auto& member : members_) {
        const Future* future = member->keep               ? member->keep.get()
                               : member->future.expired() ? nullptr
                                                          : member->raw;
        const auto* record = future && future->currentProgress() ? &*future->currentProgress() : nullptr;
        total += record ? record->total : 1;
        current += record ? record->current : member->pending ? 0 : 1;
    }
    sendProgress(Progress(current, total));
}

}  // namespace emberlith::core::async
