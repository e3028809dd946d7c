#include "platform/linefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/cp932.h"
#include "platform/errors.h"

namespace fremoa {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLinesCrlf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& l : lines) size += l.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw FileError("ファイル「" + path + "」を開けません。(" + std::strerror(errno) + ")");
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError("ファイル「" + path + "」を読み込めません。");
  return bytes;
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  const std::string tmp = path + ".tmp~";
  const auto failWith = [&](const char* what, int err) {
    ::unlink(tmp.c_str());
    throw FileError("ファイル「" + path + "」を" + what + "。(" + std::strerror(err) + ")");
  };
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("ファイル「" + path + "」を書き込めません。(" + std::strerror(errno) + ")");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      failWith("書き込めません", err);
    }
    done += static_cast<std::size_t>(w);
  }
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    failWith("書き込めません", err);
  }
  if (::close(fd) != 0) failWith("書き込めません", errno);
  if (::rename(tmp.c_str(), path.c_str()) != 0) failWith("保存できません", errno);
}

std::vector<std::string> ReadLineFile(const std::string& path) {
  return SplitLines(Cp932ToUtf8(ReadFileBytes(path)));
}

void WriteLineFile(const std::string& path, const std::vector<std::string>& lines) {
  WriteFileAtomic(path, Utf8ToCp932(JoinLinesCrlf(lines)));
}

}  // namespace fremoa
