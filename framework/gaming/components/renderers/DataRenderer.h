#pragma once
// DataRenderer: shows a BindableArray in a container (a Sprite, or a Template
// that places what it is given), one IItemRenderer per item in list order,
// and shows it again on every change notification of the list.
//
// Renderers come from the renderer function when one is set, else from the
// class factory; with neither, a render does nothing. A render makes the
// renderers shown so far the recycle list, then:
//   function  for each index: function(recycle list, index) gives the
//             renderer; one taken from the recycle list leaves it and is
//             removed from the container and released; the rest of the list
//             is removed and released afterwards;
//   factory   for each position: the old renderer at that position is removed
//             and released, and reused while the list is long enough; surplus
//             old ones stay out, missing ones are made by the factory;
// and finally prepares each renderer with its item and adds it to the
// container (addElement, no rules) in list order. A function that returns null,
// or a factory whose class is no IItemRenderer, leaves that item unshown
// (logged). Without a list, a render shows nothing (n = 0).
//
// Setting a list renders at once, also the same list again; setting none only
// stops listening (what is shown stays). Setting a different function or
// factory renders at once; the same one renders nothing. Functions are told
// apart by the shared_ptr that holds them (two lambdas are two functions).
//   auto cards = std::make_shared<DataRenderer>(std::make_shared<Template>(map));
//   cards->setItemRendererFunction(DataRenderer::function([](const Renderers&, std::uint32_t i) {
//       return std::make_shared<Card>(i);
//   }));
//   cards->setDataProvider(model->rooms);   // renders now and after every change
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/gaming/binding/BindableArray.h"
#include "framework/gaming/components/IVisualContainer.h"
#include "framework/gaming/components/renderers/IItemRenderer.h"
#include "framework/gaming/utils/ClassFactory.h"

namespace corvath::gaming::components::renderers {

using Renderers = std::vector<std::shared_ptr<IItemRenderer>>;

class DataRenderer {
public:
    // The recycle list (read only: the renderer takes out what is returned) and the item index.
    using ItemRendererFunction =
        std::function<std::shared_ptr<IItemRenderer>(const Renderers&, std::uint32_t)>;
    using FunctionRef = std::shared_ptr<const ItemRendererFunction>;

    static FunctionRef function(ItemRendererFunction fn) {
        return std::make_shared<const ItemRendererFunction>(std::move(fn));
    }

    explicit DataRenderer(std::shared_ptr<IVisualContainer> container,
                          std::shared_ptr<utils::ClassFactory> itemRenderer = nullptr);
    virtual ~DataRenderer() = default;
    DataRenderer(const DataRenderer&) = delete;
    DataRenderer& operator=(const DataRenderer&) = delete;

    const std::shared_ptr<IVisualContainer>& container() const { return _container; }

    const std::shared_ptr<binding::BindableArray>& dataProvider() const { return _dataProvider; }
    void setDataProvider(std::shared_ptr<binding::BindableArray> list);
    const FunctionRef& itemRendererFunction() const { return _itemRendererFunction; }
    void setItemRendererFunction(FunctionRef fn);
    const std::shared_ptr<utils::ClassFactory>& itemRenderer() const { return _itemRenderer; }
    void setItemRenderer(std::shared_ptr<utils::ClassFactory> factory);

    // The renderers shown, one per item, in list order.
    Renderers renderers;

protected:
    virtual void dataProviderChanged(binding::BindingEvent& event);
    virtual void render();

private:
    // Takes a renderer of the previous render out of the container and clears it.
    void takeOut(const std::shared_ptr<IItemRenderer>& renderer);

    std::shared_ptr<IVisualContainer> _container;
    std::shared_ptr<binding::BindableArray> _dataProvider;
    FunctionRef _itemRendererFunction;
    std::shared_ptr<utils::ClassFactory> _itemRenderer;
    binding::ScopedListener providerListener_;
};

}  // namespace corvath::gaming::components::renderers
