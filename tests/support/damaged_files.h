// The ways a file the game reads can be broken, each as a function that puts it in place.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarvent::testing {

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

struct DamagedFile {
  std::string what;
  std::function<void(const std::filesystem::path&)> make;  // creates the file at the path
};

// Damage that any file can suffer. `valid` is a good file of the kind under test
// and `maxBytes` the size limit of its loader.
inline std::vector<DamagedFile> CommonDamage(const std::vector<std::uint8_t>& valid,
                                             std::size_t maxBytes) {
  using Path = std::filesystem::path;
  return {
      {"truncated to 300 bytes",
       [valid](const Path& p) {
         WriteBytes(p, std::vector<std::uint8_t>(valid.begin(), valid.begin() + 300));
       }},
      {"zero bytes", [](const Path& p) { WriteBytes(p, {}); }},
      // Opening a FIFO for reading waits for a writer: a blocking loader hangs here.
      {"a named pipe",
       [](const Path& p) {
         if (::mkfifo(p.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
       }},
      {"a folder", [](const Path& p) { std::filesystem::create_directory(p); }},
      {"a symbolic link to itself",
       [](const Path& p) { std::filesystem::create_symlink(p.filename(), p); }},
      {"a dangling symbolic link",
       [](const Path& p) { std::filesystem::create_symlink("nowhere.bin", p); }},
      // Unreadable even for root: a regular file whose first read fails.
      {"a file that fails to read",
       [](const Path& p) { std::filesystem::create_symlink("/proc/self/mem", p); }},
      {"one byte over the size limit",
       [valid, maxBytes](const Path& p) {
         std::vector<std::uint8_t> big = valid;
         big.resize(maxBytes + 1, 0);
         WriteBytes(p, big);
       }},
      {"a character device",
       [](const Path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
  };
}

}  // namespace quarvent::testing
