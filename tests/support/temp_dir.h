// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <string>

namespace fremoa::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string File(const std::string& name) const;

 private:
  std::string path_;
};

// Writes raw bytes to a file (no conversion), for fixtures.
void WriteBytes(const std::string& path, const std::string& bytes);

// The project's source folder (for data/ and examples/).
std::string SourceDir();

}  // namespace fremoa::test
