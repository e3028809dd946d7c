#include "platform/linefile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    fields.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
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

namespace {

// The cause of a failed system call, in the words of this program where it is a common
// one.
std::string Cause(int err) {
  switch (err) {
    case ENOENT:
      return "ファイルまたはフォルダーがありません";
    case EACCES:
    case EPERM:
      return "アクセスが許可されていません";
    case EISDIR:
      return "フォルダーです";
    case ENOTDIR:
      return "途中にフォルダーでないものがあります";
    case ENAMETOOLONG:
      return "名前が長過ぎます";
    case ELOOP:
      return "シンボリックリンクが多過ぎるか循環しています";
    case ENOSPC:
      return "ディスクに空きがありません";
    case EDQUOT:
      return "ディスクの割り当てを超えました";
    case EROFS:
      return "読み取り専用の場所です";
    case EIO:
      return "入出力エラーです";
    case ENXIO:
    case ENODEV:
      return "通常のファイルではないか、その装置がありません";
    case EBUSY:
    case ETXTBSY:
      return "使用中です";
    case EFBIG:
      return "ファイルが大き過ぎます";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多過ぎます";
    case ENOMEM:
      return "メモリが足りません";
    default:
      return std::strerror(err);
  }
}

[[noreturn]] void Fail(const std::string& path, const char* what, int err) {
  throw FileError("ファイル「" + path + "」を" + what + "。(" + Cause(err) + ")");
}

// Closes the descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Release() {
    const int f = fd;
    fd = -1;
    return f;
  }
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names once every symbolic link in its last part is followed; a link
// to a file that does not exist yet gives that file. Raises FileError for a loop.
std::string FollowLinks(const std::string& path) {
  std::string target = path;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    if (hops >= 40) Fail(path, "書き込めません", ELOOP);
    std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) Fail(path, "書き込めません", errno);
    link.resize(static_cast<std::size_t>(n));
    target = !link.empty() && link[0] == '/' ? link : FolderOf(target) + "/" + link;
  }
}

// The temporary name beside the target: ".<name>.XXXXXX" for mkstemp, with the name cut
// (never inside a UTF-8 character) so that the whole stays within the file-name limit.
std::string TemporaryTemplate(const std::string& target) {
  constexpr std::size_t kNameMax = 255;
  constexpr std::size_t kExtra = 8;  // "." in front, ".XXXXXX" behind
  std::string name = NameOf(target);
  if (name.size() > kNameMax - kExtra) {
    std::size_t cut = kNameMax - kExtra;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return FolderOf(target) + "/." + name + ".XXXXXX";
}

// The temporary file a write has made and not yet renamed or removed, for the signal
// handler: a fixed buffer and a flag, all that a handler may touch. One write at a time
// holds it.
char gTemporaryPath[PATH_MAX + 1];
volatile std::sig_atomic_t gTemporaryActive = 0;

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Removes the temporary file, then ends the program as the signal would have (the
// action is back to the default on entry, and the signal raised again is delivered
// when the handler returns).
extern "C" void RemoveTemporaryAndRaise(int sig) {
  const int savedErrno = errno;
  if (gTemporaryActive) ::unlink(gTemporaryPath);
  gTemporaryActive = 0;
  ::raise(sig);
  errno = savedErrno;
}

// Installed once, for every signal whose action is still the default: a program that
// handles or ignores one itself keeps its own way.
void InstallTemporaryCleanup() {
  static const bool installed = [] {
    for (const int sig : kCleanupSignals) {
      struct sigaction old {};
      if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
      struct sigaction act {};
      act.sa_handler = RemoveTemporaryAndRaise;
      ::sigemptyset(&act.sa_mask);
      act.sa_flags = SA_RESETHAND;
      ::sigaction(sig, &act, nullptr);
    }
    return true;
  }();
  (void)installed;
}

// Blocks the cleanup signals while it lives, so that the handler never sees a temporary
// half registered.
class CleanupSignalsBlocked {
 public:
  CleanupSignalsBlocked() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int sig : kCleanupSignals) ::sigaddset(&set, sig);
    ::pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~CleanupSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  CleanupSignalsBlocked(const CleanupSignalsBlocked&) = delete;
  CleanupSignalsBlocked& operator=(const CleanupSignalsBlocked&) = delete;

 private:
  sigset_t old_;
};

mode_t NewFileMode() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void (*gWriteHookForTests)() = nullptr;

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  // O_NONBLOCK: a FIFO without a writer would otherwise hold the open forever; it is
  // refused below like every other file that is not a regular one.
  Fd in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (in.fd < 0) {
    const int err = errno;
    // A socket cannot be opened at all: said as for every other file that is not a
    // regular one.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
      throw FileError("「" + path + "」は通常のファイルではありません。");
    }
    Fail(path, "開けません", err);
  }
  struct stat st {};
  if (::fstat(in.fd, &st) != 0) Fail(path, "読み込めません", errno);
  if (S_ISDIR(st.st_mode)) throw FileError("「" + path + "」はフォルダーです。ファイルを選んでください。");
  if (!S_ISREG(st.st_mode)) throw FileError("「" + path + "」は通常のファイルではありません。");
  const auto tooLarge = [&] {
    const std::string limit = maxBytes % (1024 * 1024) == 0
                                  ? std::to_string(maxBytes / (1024 * 1024)) + " MB"
                                  : std::to_string(maxBytes) + " バイト";
    throw FileError("ファイル「" + path + "」は大き過ぎます（" + limit + " まで）。");
  };
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) tooLarge();

  // The file may grow while it is read: one byte more than allowed is enough to tell.
  std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes) + 1, '\0');
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > maxBytes) tooLarge();
      bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    const ssize_t r = ::read(in.fd, bytes.data() + done, bytes.size() - done);
    if (r < 0) {
      if (errno == EINTR) continue;
      Fail(path, "読み込めません", errno);
    }
    if (r == 0) break;
    done += static_cast<std::size_t>(r);
  }
  if (done > maxBytes) tooLarge();
  bytes.resize(done);
  return bytes;
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  const std::string target = FollowLinks(path);
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) {
    throw FileError("「" + path + "」はフォルダーです。ファイルの名前を指定してください。");
  }
  if (replacing && !S_ISREG(old.st_mode)) {
    throw FileError("「" + path + "」は通常のファイルではないので、置き換えません。");
  }

  std::string tmp = TemporaryTemplate(target);
  InstallTemporaryCleanup();
  Fd out(-1);
  int createError = 0;
  {
    const CleanupSignalsBlocked blocked;
    out.fd = ::mkostemp(tmp.data(), O_CLOEXEC);  // O_CREAT | O_EXCL, mode 0600
    createError = errno;
    if (out.fd >= 0 && tmp.size() < sizeof gTemporaryPath) {
      std::memcpy(gTemporaryPath, tmp.c_str(), tmp.size() + 1);
      gTemporaryActive = 1;
    }
  }
  if (out.fd < 0) Fail(path, "書き込めません", createError);
  const auto failWith = [&](const char* what, int err) {
    {
      const CleanupSignalsBlocked blocked;
      ::unlink(tmp.c_str());
      gTemporaryActive = 0;
    }
    Fail(path, what, err);
  };
  if (gWriteHookForTests != nullptr) gWriteHookForTests();
  if (replacing) {
    // Someone else's file in a shared folder stays theirs where the system allows it.
    if (::fchown(out.fd, old.st_uid, old.st_gid) != 0) {
      // Not allowed: the new file is ours, as a newly created one would be.
    }
  }
  if (::fchmod(out.fd, replacing ? (old.st_mode & 07777) : NewFileMode()) != 0) {
    failWith("書き込めません", errno);
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(out.fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      failWith("書き込めません", errno);
    }
    done += static_cast<std::size_t>(w);
  }
  if (::fsync(out.fd) != 0) failWith("書き込めません", errno);
  if (::close(out.Release()) != 0) failWith("書き込めません", errno);
  {
    const CleanupSignalsBlocked blocked;
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
      const int err = errno;
      failWith("保存できません", err);
    }
    gTemporaryActive = 0;
  }

  // The new name is on disk only once its folder is.
  Fd folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.fd >= 0 && ::fsync(folder.fd) != 0 && errno == EIO) Fail(path, "保存できません", EIO);
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0) {
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
  std::error_code ea;
  std::error_code eb;
  const auto pa = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ea), ea);
  const auto pb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, eb), eb);
  if (ea || eb) return a == b;
  return pa == pb;
}

void RequireOutputIsNotInput(const std::string& input, const std::string& output) {
  if (IsSameFile(input, output)) {
    throw FileError("出力先「" + output + "」は読み込むファイルそのものです。別の名前を指定してください。");
  }
}

std::vector<std::string> ReadLineFile(const std::string& path) {
  return SplitLines(Cp932ToUtf8(ReadFileBytes(path)));
}

void WriteLineFile(const std::string& path, const std::vector<std::string>& lines) {
  WriteFileAtomic(path, Utf8ToCp932(JoinLinesCrlf(lines)));
}

}  // namespace fremoa
