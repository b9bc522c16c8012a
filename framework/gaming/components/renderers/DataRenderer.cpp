/*
 * Keeps a container in step with a bindable list by rebuilding the shown set on each render.
 * Change notifications of the list, and a new function or factory, lead to render(). It first
 * takes the previous renderers out and settles the new set, and only then fills and adds them.
 */
#include "framework/gaming/components/renderers/DataRenderer.h"

#include <algorithm>
#include <utility>

#include "framework/core/utils/Log.h"

namespace corvath::gaming::components::renderers {

using emberlith::core::utils::Log;

DataRenderer::DataRenderer(std::shared_ptr<IVisualContainer> container,
                           std::shared_ptr<utils::ClassFactory> itemRenderer)
    : _container(std::move(container)), _itemRenderer(std::move(itemRenderer)) {}

void DataRenderer::setDataProvider(std::shared_ptr<binding::BindableArray> list) {
    // Dropped before the list is replaced, so the old list can no longer cause a render.
    providerListener_.reset();
    _dataProvider = std::move(list);
    if (!_dataProvider) return;
    // An array always holds a list, which is truthy: this renders at once.
    providerListener_ = _dataProvider->scoped(
        _dataProvider->bindListener([this](binding::BindingEvent& e) { dataProviderChanged(e); }));
}

void DataRenderer::setItemRendererFunction(FunctionRef fn) {
    if (fn == _itemRendererFunction) return;
    _itemRendererFunction = std::move(fn);
    render();
}

void DataRenderer::setItemRenderer(std::shared_ptr<utils::ClassFactory> factory) {
    if (factory == _itemRenderer) return;
    _itemRenderer = std::move(factory);
    render();
}

void DataRenderer::dataProviderChanged(binding::BindingEvent&) {
    render();
}

void DataRenderer::takeOut(const std::shared_ptr<IItemRenderer>& renderer) {
    _container->removeElement(renderer);
    renderer->release();
}

void DataRenderer::render() {
    if (!_itemRendererFunction && !_itemRenderer) return;
    const binding::List items = _dataProvider ? _dataProvider->value() : binding::List{};
    const std::size_t n = items.size();
    Renderers recycle = std::exchange(renderers, {});
    // Items without a renderer make positions in renderers differ from item indexes: if item 1 of
    // 3 has none, itemOf holds 0 and 2, and the second renderer is prepared with item 2.
    std::vector<std::size_t> itemOf;  // the item index of each renderer kept

    auto keep = [&](std::shared_ptr<IItemRenderer> renderer, std::size_t index) {
        if (!renderer)
            return Log::error("Data renderer: no item renderer for item {0}; it is not shown", index);
        renderers.push_back(std::move(renderer));
        itemOf.push_back(index);
    };

    if (_itemRendererFunction) {
        for (std::size_t i = 0; i < n; ++i) {
            auto renderer = (*_itemRendererFunction)(recycle, static_cast<std::uint32_t>(i));
            // A returned renderer leaves the recycle list at once, so the next call is not offered
            // it and the sweep after the loop does not release it a second time.
            if (auto it = std::find(recycle.begin(), recycle.end(), renderer);
                renderer && it != recycle.end()) {
                recycle.erase(it);
                takeOut(renderer);
            }
            keep(std::move(renderer), i);
        }
        for (const auto& old : recycle) takeOut(old);
    } else {
        const std::size_t m = recycle.size();
        // With 3 items and 5 old renderers, positions 0 to 2 are taken out and kept again, 3 and 4
        // only taken out.
        for (std::size_t i = 0; i < std::max(n, m); ++i) {
            if (i < m) takeOut(recycle[i]);
            if (i < n) keep(i < m ? recycle[i] : _itemRenderer->newInstanceAs<IItemRenderer>(), i);
        }
    }

    const Renderers shown = renderers;  // prepare or addElement may change the list
    for (std::size_t k = 0; k < shown.size(); ++k) {
        shown[k]->prepare(items[itemOf[k]]);
        _container->addElement(shown[k]);
    }
}

}  // namespace corvath::gaming::components::renderers
