#pragma once
// The game's bitmap font "Gabriela" for tests that draw the screens' texts:
// its packaged descriptor and page, registered for every text field under its
// face, as the application registers it at start-up. A test that registers it
// unregisters it when done.
//   support::registerGameFont();
//   ...
//   support::unregisterGameFont();
namespace support {

void registerGameFont();
void unregisterGameFont();

}  // namespace support
