// Reading and writing files: only regular files of a bounded size are read, and a write
// replaces its target whole, through a temporary file nobody else can have planted.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <latch>
#include <set>
#include <string>
#include <thread>

#include "platform/errors.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "platform/quote.h"
#include "temp_dir.h"

namespace fremoa {
namespace {

namespace fs = std::filesystem;

std::string ReadMessage(const std::string& path) {
  try {
    ReadFileBytes(path);
  } catch (const FileError& e) {
    return e.what();
  }
  return "(read)";
}

// Runs the check in a child process that is killed after ten seconds, so that a read
// that blocks fails the test instead of hanging the suite. The check returns whether it
// passed.
bool PassesWithinTimeLimit(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(10);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST(FileRead, RefusesWhatIsNotARegularFileWithoutWaiting) {
  test::TempDir dir;
  const std::string fifo = dir.File("pipe.rfd");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string message;
  } cases[] = {
      {fifo, "「" + fifo + "」は通常のファイルではありません。"},
      {"/dev/zero", "「/dev/zero」は通常のファイルではありません。"},
      {dir.path(), "「" + dir.path() + "」はフォルダーです。ファイルを選んでください。"},
      {dir.File("missing.rfd"),
       "ファイル「" + dir.File("missing.rfd") + "」を開けません。(ファイルまたはフォルダーがありません)"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(PassesWithinTimeLimit([&] { return ReadMessage(c.path) == c.message; })) << c.path;
  }
}

// A write ended by SIGTERM or SIGINT in the middle removes its temporary file before the
// program ends, and the old file stays whole; the program still ends by the signal.
TEST(FileWrite, AnInterruptedWriteLeavesNoTemporary) {
  for (const int sig : {SIGTERM, SIGINT}) {
    test::TempDir dir;
    const std::string target = dir.File("t.csv");
    test::WriteBytes(target, "old\r\n");
    const pid_t child = ::fork();
    if (child == 0) {
      static int signalToRaise = 0;
      signalToRaise = sig;
      gWriteHookForTests = [] { ::raise(signalToRaise); };
      WriteFileAtomic(target, "new\r\n");
      ::_exit(0);  // not reached: the signal ends the child
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " " << status;
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"t.csv"})) << sig;
    EXPECT_EQ(ReadFileBytes(target), "old\r\n");
  }
}

TEST(FileRead, RefusesMoreThanOneMebibyteBeforeReading) {
  test::TempDir dir;
  struct Case {
    off_t size;
    bool reads;
  } cases[] = {{0, true}, {1024 * 1024, true}, {1024 * 1024 + 1, false}, {off_t{2} << 30, false}};
  for (const auto& c : cases) {
    const std::string path = dir.File("sparse.rfd");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, c.size), 0);  // sparse: costs no disk
    ::close(fd);
    if (c.reads) {
      EXPECT_EQ(ReadFileBytes(path).size(), static_cast<std::size_t>(c.size));
    } else {
      EXPECT_EQ(ReadMessage(path), "ファイル「" + path + "」は大き過ぎます（1 MB まで）。") << c.size;
    }
  }
  // A smaller limit of the caller's.
  test::WriteBytes(dir.File("five.txt"), "12345");
  EXPECT_EQ(ReadFileBytes(dir.File("five.txt"), 5), "12345");
  EXPECT_THROW(ReadFileBytes(dir.File("five.txt"), 4), FileError);
}

// A link or an unrelated file planted where a temporary file might go is never opened:
// only the target changes.
TEST(FileWrite, PlantedFilesAtTemporaryNamesStayAsTheyWere) {
  test::TempDir dir;
  const std::string target = dir.File("out.csv");
  test::WriteBytes(dir.File("victim"), "precious");
  ::chmod(dir.File("victim").c_str(), 0600);
  fs::create_symlink(dir.File("victim"), target + ".tmp~");
  fs::create_symlink(dir.File("victim"), dir.File(".out.csv.tmp~"));
  test::WriteBytes(dir.File(".out.csv.XXXXXX"), "unrelated");
  const std::set<std::string> before = Names(dir.path());

  WriteFileAtomic(target, "new content");
  EXPECT_EQ(ReadFileBytes(target), "new content");
  EXPECT_EQ(ReadFileBytes(dir.File("victim")), "precious");
  EXPECT_EQ(ReadFileBytes(dir.File(".out.csv.XXXXXX")), "unrelated");
  EXPECT_EQ(fs::read_symlink(target + ".tmp~"), dir.File("victim"));
  std::set<std::string> after = before;
  after.insert("out.csv");
  EXPECT_EQ(Names(dir.path()), after);  // no temporary file left behind
}

TEST(FileWrite, KeepsPermissionsAndWritesThroughLinks) {
  test::TempDir dir;
  // An old private file stays private.
  const std::string secret = dir.File("secret.rfd");
  test::WriteBytes(secret, "old");
  ::chmod(secret.c_str(), 0600);
  WriteFileAtomic(secret, "new");
  struct stat st {};
  ASSERT_EQ(::stat(secret.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadFileBytes(secret), "new");

  // A new file gets the usual mode of a new file.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  WriteFileAtomic(dir.File("fresh.rfd"), "x");
  ASSERT_EQ(::stat(dir.File("fresh.rfd").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);

  // A link is written through to the file it names, relative or absolute, and stays a
  // link; a link to a file not yet there creates that file.
  fs::create_directory(dir.File("real"));
  test::WriteBytes(dir.File("real/design.rfd"), "old");
  fs::create_symlink("real/design.rfd", dir.File("relative.rfd"));
  fs::create_symlink(dir.File("relative.rfd"), dir.File("chain.rfd"));
  fs::create_symlink(dir.File("real/later.rfd"), dir.File("dangling.rfd"));
  WriteFileAtomic(dir.File("chain.rfd"), "through two links");
  WriteFileAtomic(dir.File("dangling.rfd"), "created");
  EXPECT_TRUE(fs::is_symlink(dir.File("chain.rfd")));
  EXPECT_TRUE(fs::is_symlink(dir.File("relative.rfd")));
  EXPECT_TRUE(fs::is_symlink(dir.File("dangling.rfd")));
  EXPECT_EQ(ReadFileBytes(dir.File("real/design.rfd")), "through two links");
  EXPECT_EQ(ReadFileBytes(dir.File("real/later.rfd")), "created");
  EXPECT_EQ(Names(dir.File("real")), (std::set<std::string>{"design.rfd", "later.rfd"}));

  // A link that loops is refused.
  fs::create_symlink(dir.File("loop.rfd"), dir.File("loop.rfd"));
  EXPECT_THROW(WriteFileAtomic(dir.File("loop.rfd"), "x"), FileError);
}

TEST(FileWrite, LongNamesAndRefusedTargets) {
  test::TempDir dir;
  for (const std::size_t length : {251u, 255u}) {
    const std::string name(length - 4, 'a');
    WriteFileAtomic(dir.File(name + ".rfd"), "long");
    EXPECT_EQ(ReadFileBytes(dir.File(name + ".rfd")), "long") << length;
  }
  // Japanese names of the longest length: the temporary name never cuts a character.
  std::string japanese;
  while (japanese.size() + 3 <= 251) japanese += "梁";
  WriteFileAtomic(dir.File(japanese + ".rfd"), "梁");
  EXPECT_EQ(ReadFileBytes(dir.File(japanese + ".rfd")), "梁");

  fs::create_directory(dir.File("folder.csv"));
  ASSERT_EQ(::mkfifo(dir.File("pipe.csv").c_str(), 0600), 0);
  const std::set<std::string> before = Names(dir.path());
  struct Case {
    std::string path;
    std::string message;
  } cases[] = {
      {dir.File("folder.csv"), "「" + dir.File("folder.csv") + "」はフォルダーです。ファイルの名前を指定してください。"},
      {dir.File("pipe.csv"), "「" + dir.File("pipe.csv") + "」は通常のファイルではないので、置き換えません。"},
      {dir.File("no/such/folder.csv"),
       "ファイル「" + dir.File("no/such/folder.csv") + "」を書き込めません。(ファイルまたはフォルダーがありません)"},
  };
  for (const auto& c : cases) {
    try {
      WriteFileAtomic(c.path, "x");
      ADD_FAILURE() << "written: " << c.path;
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_EQ(Names(dir.path()), before);
}

// A save that fails leaves the old file whole and no temporary file: once the temporary
// exists (the disk fills while writing: here the file size limit, which fails a write
// the same way), and before it can exist (a folder nobody may write in).
TEST(FileWrite, FailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
  test::TempDir dir;
  const std::string target = dir.File("design.rfd");
  test::WriteBytes(target, "old design");
  const std::set<std::string> before = Names(dir.path());

  EXPECT_TRUE(PassesWithinTimeLimit([&] {
    ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of ending us
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    try {
      WriteFileAtomic(target, std::string(64 * 1024, 'n'));
    } catch (const FileError& e) {
      return std::string(e.what()).find(target) != std::string::npos;
    }
    return false;
  }));
  EXPECT_EQ(ReadFileBytes(target), "old design");
  EXPECT_EQ(Names(dir.path()), before);

  // The folder is read-only to the writer; root may write anywhere, so the write runs as
  // an ordinary user then.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
  EXPECT_TRUE(PassesWithinTimeLimit([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
    try {
      WriteFileAtomic(target, "new design");
    } catch (const FileError& e) {
      return std::string(e.what()).find(target) != std::string::npos;
    }
    return false;
  }));
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(ReadFileBytes(target), "old design");
  EXPECT_EQ(Names(dir.path()), before);
}

// Two writers of the same target at the same moment: each rename is whole, and neither
// fails because of the other.
TEST(FileWrite, ConcurrentWritersNeverTearOrFail) {
  test::TempDir dir;
  const std::string target = dir.File("shared.csv");
  const std::string a(64 * 1024, 'a');
  const std::string b(64 * 1024, 'b');
  for (int round = 0; round < 200; ++round) {
    std::latch start(2);
    bool failed[2] = {false, false};
    const auto writer = [&](int i, const std::string& bytes) {
      start.arrive_and_wait();
      try {
        WriteFileAtomic(target, bytes);
      } catch (const FileError&) {
        failed[i] = true;
      }
    };
    std::thread first(writer, 0, std::cref(a));
    std::thread second(writer, 1, std::cref(b));
    first.join();
    second.join();
    ASSERT_FALSE(failed[0] || failed[1]) << "round " << round;
    const std::string got = ReadFileBytes(target);
    ASSERT_TRUE(got == a || got == b) << "torn in round " << round;
  }
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"shared.csv"});
}

TEST(FileIdentity, SameFile) {
  test::TempDir dir;
  test::WriteBytes(dir.File("a.rfd"), "a");
  test::WriteBytes(dir.File("b.rfd"), "a");
  fs::create_directory(dir.File("sub"));
  fs::create_symlink(dir.File("a.rfd"), dir.File("link.rfd"));
  fs::create_hard_link(dir.File("a.rfd"), dir.File("hard.rfd"));
  const std::string a = dir.File("a.rfd");
  EXPECT_TRUE(IsSameFile(a, a));
  EXPECT_TRUE(IsSameFile(a, dir.File("sub/../a.rfd")));
  EXPECT_TRUE(IsSameFile(a, dir.File("./a.rfd")));
  EXPECT_TRUE(IsSameFile(a, dir.File("link.rfd")));
  EXPECT_TRUE(IsSameFile(a, dir.File("hard.rfd")));
  EXPECT_FALSE(IsSameFile(a, dir.File("b.rfd")));
  EXPECT_FALSE(IsSameFile(a, dir.File("new.csv")));
  // Neither there yet: the same path is the same file.
  EXPECT_TRUE(IsSameFile(dir.File("new.csv"), dir.File("sub/../new.csv")));
  EXPECT_FALSE(IsSameFile(dir.File("new.csv"), dir.File("new.png")));
}

TEST(MessageQuote, ShowsTheBeginningOfAValue) {
  const std::string sixty(60, 'x');
  struct Case {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"12a", "12a"},
      {sixty, sixty},
      {sixty + "y", sixty + "…"},
      {std::string(10'000'000, '9'), std::string(60, '9') + "…"},
      {std::string(63, 'x').replace(0, 3, "梁"), "梁" + std::string(59, 'x') + "…"},  // characters, not bytes
      {"a\x1b[31mb\x7f", "a\\x1B[31mb\\x7F"},
      {"\xff\xfe", "\\xFF\\xFE"},        // not UTF-8
      {std::string("\xe6\xa2"), "\\xE6\\xA2"},  // a character cut short
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteForMessage(c.text), c.quoted) << c.text.substr(0, 80);
  try {
    ParseInt(std::string(10'000'000, '9'));
    ADD_FAILURE();
  } catch (const ConversionError& e) {
    EXPECT_EQ(std::string(e.what()), "'" + std::string(60, '9') + "…' は正しい整数値ではありません。");
  }
  EXPECT_EQ(FindControlChar("abc"), std::string_view::npos);
  EXPECT_EQ(FindControlChar("ab\tc"), 2u);
  EXPECT_EQ(FindControlChar("ab\x7f"), 2u);
}

}  // namespace
}  // namespace fremoa
