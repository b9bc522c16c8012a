/*
 * Places a drifting cloud on its layer and moves it sideways. show() first redraws direction and
 * speed, because the entry side depends on the direction, then positions the cloud and adds it to
 * the layer. move() afterwards reads both values and changes neither.
 */
#include "game/views/components/helperClasses/Cloud.h"

#include <cmath>
#include <limits>

#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/context/ILayoutContext.h"
#include "game/views/components/CloudsLayer.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::views::components::helperClasses {

using gaming::core::GameGlobals;
using namespace gaming::layouts;

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

Cloud::Cloud(std::shared_ptr<Texture> texture)
    : _image(std::make_shared<gaming::components::Image>(texture)) {
    // The cloud is as big as its picture, so centring puts the picture at its origin.
    setActualSize(_image->width(), _image->height());
    addElement(_image, {$hCenter(0), $vCenter(0)});
}

void Cloud::updateBehaviour() {
    _direction = platform::runtime::random() <= 0.5 ? -1 : 1;
    // On a stage 1000 pixels wide this gives 0.3 plus up to 0.3, so 0.3 to 0.6 pixels a frame.
    _speed = GameGlobals::stageSize().x * 0.0003 + platform::runtime::random() * 0.3;
}

void Cloud::show(CloudsLayer& layer, bool firstTime, double x, double y) {
    updateBehaviour();
    auto& context = *layer.layoutContext();
    if (firstTime) {
        setActualPosition(context.getValueX(*$x(x)->rcpx()), context.getValueY(*$y(y)->rcpx()));
    } else if (_direction < 0) {
        const double entryY = std::round(platform::runtime::random() * 700);
        setActualPosition(GameGlobals::stageSize().x, context.getValueY(*$y(entryY)->rcpx()));
    } else {
        const double entryY = std::floor(platform::runtime::random() * 600);
        setActualPosition(-width(), context.getValueY(*$y(entryY)->rcpx()));
    }
    // shared_from_this() needs a shared_ptr that already owns the cloud, so show() cannot serve
    // one built on the stack.
    layer.addElement(std::static_pointer_cast<Cloud>(shared_from_this()));
}

void Cloud::move() {
    // NaN fills the y argument because the drift is horizontal only.
    setActualPosition(x() + _speed * _direction, NaN);
}

}  // namespace corvath::games::brambletap::views::components::helperClasses
