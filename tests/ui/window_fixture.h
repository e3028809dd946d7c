// A window started in a temporary folder whose data/ holds small steel tables, with the
// dialogs, message boxes and browser replaced by recorders.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/baseramen.h"
#include "temp_dir.h"
#include "ui/ramen_f.h"
#include "ui/sheet_view.h"
#include "ui/widgets.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace fremoa::test {

inline QString U(const char* s) { return QString::fromUtf8(s); }

// Table files: two good tables, one with a foreign header, one with only its header.
// Row 3 of the H table is a section of values in range whose check ratios go beyond
// every meaning (all but nothing, weighing 1e9 kg/m), for a calculation that must fail.
inline const char* const kHTableName = "1_H型鋼.dat";
inline const char* const kPipeTableName = "2_鋼管.dat";
inline const char* const kBadTableName = "3_bad.dat";
inline const char* const kHeaderOnlyTableName = "4_header_only.dat";
inline const std::vector<std::string> kHTable = {
    "kind,name,A[cm^2],W[kg/m],Ix[cm^4],Iy[cm^4],ix[cm],iy[cm],Zx[cm^3],Zy[cm^3],H[mm],B[mm],t1[mm],"
    "t2[mm],r1[mm]",
    "3,H-200×100×5.5×8,26.67,20.94,1810,134,8.24,2.24,181,26.8,200,100,5.5,8,8",
    "3,H-250×125×6×9,36.97,29.02,3960,294,10.4,2.82,317,47,250,125,6,9,8",
    "3,H-300×150×6.5×9,46.78,36.72,7210,508,12.4,3.29,481,67.7,300,150,6.5,9,13",
    "3,H-HEAVY,0.01,1000000000,0.01,0.01,0.01,0.01,0.01,0.01,100,100,5,5,5",
};
inline const std::vector<std::string> kPipeTable = {
    "kind,name,A[cm^2],W[kg/m],Ix[cm^4],Iy[cm^4],ix[cm],iy[cm],Zx[cm^3],Zy[cm^3],H[mm],t1[mm]",
    "1,○-114.3×3.5,12.18,9.56,187,187,3.92,3.92,32.7,32.7,114.3,3.5",
    "1,○-139.8×4,16.97,13.3,387,387,4.77,4.77,55.3,55.3,139.8,4",
};

void WriteTable(const std::string& path, const std::vector<std::string>& lines);

struct Recorder {
  std::vector<std::pair<MessageKind, QString>> messages;
  // Paths the next file dialogs return, in order; none left means "cancelled".
  std::deque<QString> paths;
  // Filter (as written, "description|pattern") and default extension of every dialog shown.
  std::vector<std::pair<QString, QString>> dialogs;
  std::function<bool(QPrinter&)> print;
  int printDialogs = 0;
  bool hasPrinter = true;
  std::vector<QUrl> urls;
  bool browserWorks = true;
  // Questions asked, and the answers (button captions) to give, in order; none left
  // means "保存しない" where offered, else the first button.
  QStringList questions;
  std::deque<QString> answers;

  QStringList Texts(MessageKind kind) const;
};

class WindowTest : public ::testing::Test {
 protected:
  // Writes the fixture tables into data/ (unless `withTables` is false) and opens the
  // window with the temporary folder as current folder.
  void SetUp() override { Open(true); }
  void TearDown() override;
  void Open(bool withTables);

  // Types the text and presses Return, which leaves the edit the way Tab does.
  static void Type(QLineEdit* edit, const QString& text);
  // Chooses an item of a drop-down list as the user does.
  static void Choose(QComboBox* combo, int index);
  // Selects a row of a list box, optionally with a click.
  static void Select(QListWidget* list, int row, bool click = false);
  // Rows of the section table as shown (after the filter), each as the table's line.
  int SectionRows() const;
  QString SectionRowText(int row) const;
  // Picks a table row as column and another as beam.
  void AssignMembers(int columnRow = 0, int beamRow = 1);
  // Adds a load through the load page.
  void AddLoad(const QString& name, int kind, int member, int kN, int first, int second = -1);
  // The texts of the load list.
  QStringList LoadRows() const;
  // Saves the design with the 保存 button as `file` in the test's folder; its path.
  std::string SaveDesign(const std::string& file);
  // Opens a design file through ファイル › 開く.
  void OpenDesign(const std::string& path);

  TempDir dir_;
  QString oldCurrent_;
  Recorder rec_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace fremoa::test
