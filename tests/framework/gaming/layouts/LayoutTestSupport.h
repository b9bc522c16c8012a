#pragma once
// Small elements for testing the layout engine without the components: a
// container with an explicit size that lays its children out on setActualSize,
// a leaf that counts its passes, and the globals of a stage and design size.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/gaming/components/IVisualContainer.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/layouts/LayoutMock.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/context/BasicLayoutContext.h"

namespace corvath::gaming::layouts::test {

using components::IVisualContainer;
using components::IVisualElement;
using context::BasicLayoutContext;
using context::ILayoutContext;
using core::GameGlobals;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A leaf that counts the passes it runs.
class Leaf : public LayoutMock {
public:
    explicit Leaf(IVisualContainer* parent = nullptr, double w = 0, double h = 0) : LayoutMock(parent) {
        setActualSize(w, h);
    }
    void layout() override {
        ++passes;
        LayoutMock::layout();
    }
    int passes = 0;
};

// A container whose children are elements made with it as their parent.
class Box : public Leaf, public IVisualContainer {
public:
    explicit Box(IVisualContainer* parent = nullptr, double w = 0, double h = 0) : Leaf(parent, w, h) {}

    void setActualSize(double w, double h) override {
        LayoutMock::setActualSize(w, h);
        if (!std::isnan(w) || !std::isnan(h)) layoutChildren();
    }
    void setLayoutContext(std::shared_ptr<ILayoutContext> context) override { context_ = std::move(context); }
    std::shared_ptr<ILayoutContext> layoutContext() override {
        if (!context_) context_ = std::make_shared<BasicLayoutContext>(this);
        return context_;
    }
    void layoutChildren() override {
        for (auto& child : children) child->layout();
    }
    void addElement(std::shared_ptr<IVisualElement> element, const Layouts& rules = {}) override {
        addElementAt(std::move(element), numChildren(), rules);
    }
    void addElementAt(std::shared_ptr<IVisualElement> element, int index,
                      const Layouts& rules = {}) override {
        children.insert(children.begin() + index, element);
        element->addLayout(rules);
        if (!element->getLayouts().empty()) element->layout();
    }
    std::shared_ptr<IVisualElement> removeElement(const std::shared_ptr<IVisualElement>& element) override {
        std::erase(children, element);
        return element;
    }
    std::shared_ptr<IVisualElement> removeElementAt(int index) override {
        auto element = children.at(static_cast<size_t>(index));
        children.erase(children.begin() + index);
        return element;
    }
    int numChildren() const override { return static_cast<int>(children.size()); }

    std::vector<std::shared_ptr<IVisualElement>> children;

private:
    std::shared_ptr<ILayoutContext> context_;
};

// Sets the stage and design sizes for one test and restores the defaults after.
class LayoutFixture : public ::testing::Test {
protected:
    static void setStage(double w, double h) { GameGlobals::gp_internal::setStageSize({w, h}); }
    static void setDesign(double w, double h) { GameGlobals::gp_internal::setDesignSize({w, h}); }
    void SetUp() override {
        setStage(640, 960);
        setDesign(768, 1024);
    }
    void TearDown() override { GameGlobals::gp_internal::resetForTests(); }
};

}  // namespace corvath::gaming::layouts::test
