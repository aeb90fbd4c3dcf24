#pragma once
// Registers the SDK's component types for scenes and templates (the preloader, the centre, the
// ads facade, the dispatcher, the reminder and the ad-unit configurations) and installs the SDK's
// entry. The program calls it once at start-up, before the first scene loads.

namespace Vemu {

void RegisterSdkComponents();

}  // namespace Vemu
