#pragma once
// Registers the scene types of the SDK's screens under the names the views template uses
// ("VemuViews", "Fader", "ViewSettings", ...). Called once at start-up, before the template is
// built.

namespace Vemu {

void RegisterViewComponents();

}  // namespace Vemu
