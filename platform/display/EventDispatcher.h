#pragma once
// The GPU list's event dispatcher: string event types, listeners called in the
// order they were added (no priorities), removal by the id adding returned.
// Display objects, the GPU surface and non-visual dispatchers (models, the
// system manager) derive from it. See platform/events/EventDispatcher.h for
// the dispatch rules.
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace platform::display {

using Event = events::Event;
using EventOptions = events::EventOptions;
using ListenerId = events::ListenerId;
using ListenerKey = events::ListenerKey;
using EventDispatcher = events::OrderedEventDispatcher;

}  // namespace platform::display
