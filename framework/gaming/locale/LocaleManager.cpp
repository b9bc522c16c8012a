/*
 * Switches bundles in two stages: setLocale() starts the wanted bundle's read and keeps it in
 * loading_, and loaded() later moves it into _currentBundle, which tells the listeners. Until then
 * localize() goes on using the old bundle. Bundles report back by reference, and loaded() and
 * failed() act only if that bundle is still the one in loading_.
 */
#include "framework/gaming/locale/LocaleManager.h"

#include "framework/core/utils/Log.h"
#include "framework/gaming/core/SingletonLocator.h"

namespace corvath::gaming::locale {

using emberlith::core::utils::Log;

LocaleManager::LocaleManager() : _currentBundle(std::make_shared<binding::BindableObject>()) {}

std::shared_ptr<LocaleManager> LocaleManager::getInstance() {
    return core::SingletonLocator::getInstance<LocaleManager>();
}

void LocaleManager::register_(std::shared_ptr<LocaleBundle> bundle) {
    if (!bundle) return;
    const std::string code = bundle->locale();
    bundles[code] = std::move(bundle);
}

void LocaleManager::setLocale(const std::string& locale) {
    const auto current = currentBundle();
    // The latest request counts: while "de" is read over a current "en", asking for "de" again
    // returns here, and asking for "en" drops the read and stops at the next check.
    const auto& wanted = loading_ ? loading_ : current;
    if (wanted && wanted->locale() == locale) return;
    dropLoading();
    if (current && current->locale() == locale) return;

    const auto found = bundles.find(locale);
    if (found == bundles.end()) {
        Log::warn("Locale {0} is not registered; texts show their keys", locale);
        if (current) current->unload();
        _currentBundle->setValue(nullptr);
        return;
    }
    loading_ = found->second;
    // The callbacks are stored in a bundle that this manager owns, so a strong pointer here would
    // form a cycle.
    const std::weak_ptr<LocaleManager> self = weak_from_this();
    loading_->load(
        [self](LocaleBundle& bundle) {
            if (auto manager = self.lock()) manager->loaded(bundle);
        },
        [self](LocaleBundle& bundle, const std::string&) {
            if (auto manager = self.lock()) manager->failed(bundle);
        });
}

void LocaleManager::loaded(LocaleBundle& bundle) {
    if (&bundle != loading_.get()) return;
    const auto previous = currentBundle();
    // The move empties loading_ before listeners run, so one that calls setLocale() finds no read
    // under way.
    const auto next = std::move(loading_);
    // Unloaded first: a listener told of the change may ask for it again.
    if (previous && previous != next) previous->unload();
    _currentBundle->setValue(next);
}

void LocaleManager::failed(LocaleBundle& bundle) {
    if (&bundle == loading_.get()) loading_.reset();
}

void LocaleManager::dropLoading() {
    if (!loading_) return;
    loading_->unload();
    loading_.reset();
}

std::string LocaleManager::localize(std::string_view text) const {
    const auto current = currentBundle();
    return current ? current->localize(text) : std::string(text);
}

ListenerId LocaleManager::bind(binding::IBinding::Listener listener) {
    return _currentBundle->bindListener(std::move(listener));
}

void LocaleManager::unbind(ListenerId id) {
    _currentBundle->unbindListener(id);
}

}  // namespace corvath::gaming::locale
