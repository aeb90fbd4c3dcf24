#pragma once
// Registers the text components with the ComponentRegistry under the names scene data uses:
// "TextMesh" and "TextBox". Called once by the runtime at start-up.

namespace engine {

void RegisterTextComponents();

}  // namespace engine
