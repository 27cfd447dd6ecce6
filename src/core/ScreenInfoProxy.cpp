#include "core/ScreenInfoProxy.h"

#include "framework/FacadeWrapper.h"

namespace orvane::Pellworth {

ScreenInfoProxy& screenInfo() {
    return FacadeWrapper::getInstance().proxy<ScreenInfoProxy>();
}

}  // namespace orvane::Pellworth
