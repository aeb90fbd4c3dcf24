#pragma once
// Connects the device record to the running system: its system values (device name and model,
// language, orientation, screen size) come from the engine's system services on every read, and
// its crash errors go to the request layer. Called once by start-up before the record is made.

namespace Vemu {

void ConnectSystemSource();

}  // namespace Vemu
