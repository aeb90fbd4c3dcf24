#pragma once
// Registers the ad views' component types for the views template, and puts the configuration's
// slots for the ad views and the house loaders in place, so that a configuration that comes
// before the views exist is kept.

namespace Vemu {

void RegisterAdViewComponents();

}  // namespace Vemu
