// The steel-table folder lookup: current folder, beside the executable, the share folder.
#include <gtest/gtest.h>

#include <QDir>

#include "temp_dir.h"
#include "ui/data_folder.h"

namespace fremoa::test {
namespace {

TEST(DataFolder, TheFirstFolderWithTablesWins) {
  TempDir root;
  const QString base = QString::fromStdString(root.path());
  for (const char* f : {"cwd", "exe", "share"}) QDir(base).mkpath(QString(f) + "/data");
  auto table = [&](const char* where) { WriteBytes(root.File(std::string(where) + "/data/t.dat"), "x"); };
  const QString cwd = base + "/cwd", exe = base + "/exe", share = base + "/share";

  // No tables anywhere: the first folder that exists.
  EXPECT_EQ(FindDataFolder(cwd, exe, share), cwd + "/data");
  QDir(cwd).rmdir("data");
  EXPECT_EQ(FindDataFolder(cwd, exe, share), exe + "/data");
  table("share");
  EXPECT_EQ(FindDataFolder(cwd, exe, share), share + "/data");
  table("exe");
  EXPECT_EQ(FindDataFolder(cwd, exe, share), exe + "/data");
  QDir(cwd).mkpath("data");
  table("cwd");
  EXPECT_EQ(FindDataFolder(cwd, exe, share), cwd + "/data");
  // Nothing at all: the current folder's data, which lists nothing.
  EXPECT_EQ(FindDataFolder(base + "/none", base + "/none2", QString()), base + "/none/data");
  EXPECT_TRUE(ListTableFiles(base + "/none/data").isEmpty());
}

TEST(DataFolder, ListsTableFilesInNameOrder) {
  TempDir root;
  for (const char* f : {"b.dat", "A.dat", "c.txt", "鋼管.dat"}) WriteBytes(root.File(f), "x");
  QDir(QString::fromStdString(root.path())).mkdir("d.dat");
  EXPECT_EQ(ListTableFiles(QString::fromStdString(root.path())),
            (QStringList{"A.dat", "b.dat", QString::fromUtf8("鋼管.dat")}));
}

}  // namespace
}  // namespace fremoa::test
