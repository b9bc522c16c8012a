#pragma once
// Folders the tests use: the packaged assets, the test fixtures, and a fresh
// temporary folder for this test process (removed when the process ends).
#include <string>

namespace support {

std::string assetRoot();
std::string fixtureRoot();  // tests/fixtures
std::string processTempDir();
// A new empty folder under processTempDir(), unique per call.
std::string makeTempDir(const std::string& hint = "t");

}  // namespace support
