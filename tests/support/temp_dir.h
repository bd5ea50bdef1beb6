// Temporary folders, working-directory guards and whole-file reads and writes for the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace quarvent::testing {

// A fresh folder below the system's temporary folder, removed again with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  // The path of `name` in the folder, as a string for the APIs that want one.
  std::string File(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Makes `directory` the working directory until destroyed, as the game reads its data files
// from the folder it runs in.
class ScopedWorkingDirectory {
 public:
  explicit ScopedWorkingDirectory(const std::filesystem::path& directory);
  ~ScopedWorkingDirectory();
  ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
  ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// Writes the whole file anew; throws when it cannot.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteFile(const std::filesystem::path& path, std::string_view text);
// The whole file, empty when it cannot be read.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);

}  // namespace quarvent::testing
