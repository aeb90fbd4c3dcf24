#pragma once
// Whole files in and out, for tests: a missing file reads as empty.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kg_test {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace kg_test
