#pragma once
// The platform kinds the game UI framework tells apart (GameGlobals::systemType):
// IOS "ios", ANDROID "android", WEB "web", DESKTOP "desktop", UNDEFINED
// "undefined". They are the asset framework's kinds, so both frameworks always
// agree. Activation and deactivation are followed only on ios, android and desktop.
#include "framework/core/consts/SystemType.h"

namespace corvath::gaming::consts {

using SystemType = emberlith::core::consts::SystemType;

}  // namespace corvath::gaming::consts
