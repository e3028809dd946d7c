// The members page: the steel tables, their list and the column and beam sections.
#include "ui/ramen_f_parts.h"

namespace fremoa {

using namespace ui_detail;

void TForm1::LoadTableList() {
  const QString executableFolder = FHooks.executableFolder.isEmpty()
                                       ? QCoreApplication::applicationDirPath()
                                       : FHooks.executableFolder;
  const QString shareFolder =
      FHooks.shareFolder.isEmpty() ? QString::fromUtf8(FREMOA_SHARE_DIR) : FHooks.shareFolder;
  FDataFolder = FindDataFolder(FProgramFolder, executableFolder, shareFolder);
  const QSignalBlocker block(bc_selectCB);
  bc_selectCB->clear();
  bc_selectCB->addItems(ListTableFiles(FDataFolder));
  bc_selectCB->setCurrentIndex(bc_selectCB->count() > 0 ? 0 : -1);
}

// The first table that reads is listed; what could not be read is said once, and with no
// table at all the member page stays empty.
void TForm1::LoadFirstTable() {
  FSectionModel->clear();
  FLoadedTableIndex = -1;
  if (bc_selectCB->count() == 0) {
    FStartupNotice = U("鋼材表 (data フォルダの *.dat ファイル) が見つかりません。\n"
                       "梁と柱の部材を選ぶことはできません。\n探したフォルダ: ") +
                     QDir::toNativeSeparators(FDataFolder);
    return;
  }
  QStringList failures;
  for (int i = 0; i < bc_selectCB->count(); ++i) {
    const QString name = bc_selectCB->itemText(i);
    try {
      auto table = std::make_unique<TkouzaiList>();
      table->LoadFromFile((FDataFolder + QStringLiteral("/") + name).toStdString());
      ShowLoadedTable(std::move(table));
      FLoadedTableIndex = i;
      const QSignalBlocker block(bc_selectCB);
      bc_selectCB->setCurrentIndex(i);
      break;
    } catch (const Error& e) {
      failures << name + U("： ") + U(e.what());
    }
  }
  if (FLoadedTableIndex < 0) {
    FStartupNotice = U("鋼材表を読み込めませんでした。梁と柱の部材を選ぶことはできません。\n") +
                     failures.join(QChar('\n'));
  } else if (!failures.isEmpty()) {
    FStartupNotice = U("読み込めない鋼材表があります。\n") + failures.join(QChar('\n'));
  }
}

// Lists a table that has read completely and makes it the window's table. Row i of the
// list is section i of the table.
void TForm1::ShowLoadedTable(std::unique_ptr<TkouzaiList> table) {
  const std::vector<std::string> lines = SplitLines(table->GetStrings());
  FSectionModel->clear();
  if (!lines.empty()) FSectionModel->setHorizontalHeaderLabels(U(lines.front()).split(QChar(',')));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    QList<QStandardItem*> row;
    for (const QString& field : U(lines[i]).split(QChar(','))) {
      auto* item = new QStandardItem(field);
      item->setEditable(false);
      if (!row.isEmpty() && row.size() != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      row << item;
    }
    FSectionModel->appendRow(row);
  }
  bc_listLB->setColumnHidden(0, true);  // the kind code is the same on every row
  bc_listLB->resizeColumnsToContents();
  FSectionTable = std::move(table);
}

// The table row of the selected line of the view, or -1.
int TForm1::SelectedSectionRow() const {
  const QModelIndex current = bc_listLB->currentIndex();
  if (!current.isValid() || !bc_listLB->selectionModel()->isRowSelected(current.row(), QModelIndex())) return -1;
  return FSectionFilter->mapToSource(current).row();
}

bool TForm1::SelectSection(int row) {
  const QModelIndex index = FSectionFilter->mapFromSource(FSectionModel->index(row, 1));
  if (!index.isValid()) return false;
  bc_listLB->setCurrentIndex(index);
  bc_listLB->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  return true;
}

void TForm1::bc_selectCBChange(QObject*) {
  const int index = bc_selectCB->currentIndex();
  if (index < 0) return;
  try {
    auto table = std::make_unique<TkouzaiList>();
    table->LoadFromFile((FDataFolder + QStringLiteral("/") + bc_selectCB->itemText(index)).toStdString());
    ShowLoadedTable(std::move(table));
    FLoadedTableIndex = index;
  } catch (...) {
    const QSignalBlocker block(bc_selectCB);
    bc_selectCB->setCurrentIndex(FLoadedTableIndex);
    throw;
  }
}

void TForm1::bc_columnBClick(QObject* Sender) {
  const int row = SelectedSectionRow();
  if (row < 0) throw CommandAborted("部材を一覧から選んでから押してください。");
  const Tkouzai& section = FSectionTable->GetItems(row);
  if (Sender == bc_columnB) {
    FModel->SetColumn(section);
    bc_columnE->setText(U(section.getName()));
  }
  if (Sender == bc_beamB) {
    FModel->SetBeam(section);
    bc_beamE->setText(U(section.getName()));
  }
  DesignChanged();
}


}  // namespace fremoa
