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
  FStartupNotice.clear();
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
    } catch (const FileFormatError& e) {
      failures << U(e.what());  // names the table and the line itself
    } catch (const Error& e) {
      failures << name + U("： ") + U(e.what());
    }
  }
  if (FLoadedTableIndex < 0) {
    FStartupNotice = U("鋼材表を読み込めませんでした。梁と柱の部材を選ぶことはできません。\n") +
                     failures.join(QChar('\n'));
  } else if (!failures.isEmpty()) {
    const QString leftOut = FStartupNotice;  // what the listed table left out
    FStartupNotice = U("読み込めない鋼材表があります。\n") + failures.join(QChar('\n'));
    if (!leftOut.isEmpty()) FStartupNotice += QChar('\n') + leftOut;
  }
}

// Lists a table that has read completely and makes it the window's table. Row i of the
// list is section i of the table. What the table left out is said once a session: at
// start with the start's notice, later when the table is chosen.
void TForm1::ShowLoadedTable(std::unique_ptr<TkouzaiList> table) {
  const QString notice = U(table->Notice());
  if (!notice.isEmpty() && !FTableNoticesShown.contains(notice)) {
    FTableNoticesShown << notice;
    if (FStartupNoticeShown) {
      ShowMessage(notice);
    } else {
      FStartupNotice += (FStartupNotice.isEmpty() ? QString() : QStringLiteral("\n")) + notice;
    }
  }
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
  ShowCheckChoices();  // the default grade follows the section
}

// ---- the section check's inputs ------------------------------------------------------

namespace {

// What a length edit takes: a positive number of cm with at most two decimals, in units
// of 0.01 cm; a blank edit gives the length back to the check's default.
constexpr int kLengthDecimals = 2;
constexpr long long kLengthLow = 1;             // 0.01 cm
constexpr long long kLengthHigh = 10'000'000;  // 100000 cm
constexpr double kLengthUnitsPerCm = 100.0;
const char* const kLengthNames[TForm1::kLengthKinds] = {"lb", "lk_x", "lk_y", "下フランジ lb"};
constexpr int kBottomLb = 3;

std::optional<double>& LengthSlot(CheckLengths& lengths, int which) {
  return which == 0 ? lengths.lb : which == 1 ? lengths.lkx : which == 2 ? lengths.lky : lengths.lbBottom;
}

const std::optional<double>& LengthSlot(const CheckLengths& lengths, int which) {
  return which == 0 ? lengths.lb : which == 1 ? lengths.lkx : which == 2 ? lengths.lky : lengths.lbBottom;
}

bool IsColumnMember(const std::string& member) { return member == "left_column" || member == "right_column"; }

// Whether a row has the length: the bottom flange's lb only the beam and rafters.
bool RowHasLength(const std::string& member, int which) {
  return !member.empty() && !(which == kBottomLb && IsColumnMember(member));
}

// The tool tip of a length edit: what the length is and the default a blank field gives.
QString LengthHint(const std::string& member, int which) {
  const bool column = IsColumnMember(member);
  static const char* const kWhat[TForm1::kLengthKinds] = {
      "の圧縮フランジの横補剛間隔 lb [cm]", "の構面内の座屈長さ lk_x [cm]", "の構面外の座屈長さ lk_y [cm]",
      "の下フランジの横補剛間隔 [cm] (下フランジが圧縮となる区間に使います)"};
  static const char* const kColumnDefault[TForm1::kLengthKinds] = {"部材の長さ", "K･h", "柱の高さ", ""};
  static const char* const kBeamDefault[TForm1::kLengthKinds] = {"部材の長さ", "部材の長さ", "lb", "lb と同じ"};
  return U(SheetMemberName(member)) + U(kWhat[which]) + U("。空欄は既定値 (") +
         U((column ? kColumnDefault : kBeamDefault)[which]) + U(") です。");
}

}  // namespace

std::string TForm1::CheckMemberOfRow(int row) const {
  static const char* const kPortal[kLengthRows] = {"left_column", "beam", "right_column", ""};
  static const char* const kGable[kLengthRows] = {"left_column", "left_rafter", "right_rafter", "right_column"};
  if (!FModel || row < 0 || row >= kLengthRows) return std::string();
  const bool gable = dynamic_cast<const Tyamagata_pin*>(FModel.get()) != nullptr;
  return (gable ? kGable : kPortal)[row];
}

bool TForm1::FindLengthEdit(const QObject* control, int& row, int& which) const {
  for (int r = 0; r < kLengthRows; ++r) {
    for (int w = 0; w < kLengthKinds; ++w) {
      if (bc_lengthE[static_cast<std::size_t>(r)][static_cast<std::size_t>(w)] == control) {
        row = r;
        which = w;
        return true;
      }
    }
  }
  return false;
}

QString TForm1::AppliedLengthText(int row, int which) const {
  const std::string member = CheckMemberOfRow(row);
  if (member.empty()) return QString();
  const CheckSettings& settings = FModel->GetCheckSettings();
  const auto it = settings.lengths.find(member);
  if (it == settings.lengths.end()) return QString();
  const std::optional<double>& value = LengthSlot(it->second, which);
  return value ? U(FormatGeneral15(*value)) : QString();
}

QString TForm1::LengthFieldName(int row, int which) const {
  return U(SheetMemberName(CheckMemberOfRow(row))) + U("の ") + U(kLengthNames[which]);
}

void TForm1::ShowGradeChoice(QComboBox* combo, const std::string& grade, const Tkouzai& section) {
  const QSignalBlocker block(combo);
  combo->clear();
  const bool sectionSet = section.getKind() != 0;
  combo->addItem(sectionSet ? U("既定 (") + U(std::string(check::DefaultSteelGrade(section.getKind()).name)) + U(")")
                            : U("既定"),
                 QString());
  for (const check::SteelGrade& g : check::SteelGrades()) {
    const QString name = U(std::string(g.name));
    combo->addItem(name, name);
  }
  if (grade.empty()) {
    combo->setCurrentIndex(0);
    return;
  }
  int index = combo->findData(U(grade));
  if (index < 0) {
    // A name read from a file that the check does not know: shown as it is, and the
    // sheet says that the member is not checked.
    combo->addItem(U(grade) + U(" (不明な鋼種)"), U(grade));
    index = combo->count() - 1;
  }
  combo->setCurrentIndex(index);
}

void TForm1::ShowCheckChoices() {
  if (!FModel) return;
  const CheckSettings& settings = FModel->GetCheckSettings();
  base_selfWeightCK->setChecked(settings.selfWeight);
  ShowGradeChoice(bc_columnGradeCB, settings.columnGrade, FModel->GetColumn());
  ShowGradeChoice(bc_beamGradeCB, settings.beamGrade, FModel->GetBeam());
}

void TForm1::ShowCheckSettings() {
  if (!FModel) return;
  ShowCheckChoices();
  for (int row = 0; row < kLengthRows; ++row) {
    const std::string member = CheckMemberOfRow(row);
    const std::size_t r = static_cast<std::size_t>(row);
    bc_memberL[r]->setText(member.empty() ? QString() : U(SheetMemberName(member)));
    bc_memberL[r]->setVisible(!member.empty());
    for (int which = 0; which < kLengthKinds; ++which) {
      QLineEdit* edit = bc_lengthE[r][static_cast<std::size_t>(which)];
      const bool has = RowHasLength(member, which);
      AcceptInput(edit);
      edit->setText(has ? AppliedLengthText(row, which) : QString());
      edit->setVisible(has);
      const QString hint = has ? LengthHint(member, which) : QString();
      edit->setProperty("hint", hint);
      edit->setToolTip(hint);
    }
  }
  ShowLengthDefaults();
}

// A blank length field shows, greyed, the length the check takes for it: "既定 420".
// They follow every change of the frame, its sections and the other lengths.
void TForm1::ShowLengthDefaults() {
  if (!FModel) return;
  const std::vector<check::MemberCheck> members = check::MemberLengths(*FModel);
  for (int row = 0; row < kLengthRows; ++row) {
    const std::string member = CheckMemberOfRow(row);
    const check::MemberCheck* found = nullptr;
    for (const check::MemberCheck& m : members) {
      if (m.member == member) found = &m;
    }
    for (int which = 0; which < kLengthKinds; ++which) {
      double cm = 0;
      // A blank bottom flange lb is lb.
      if (found != nullptr) {
        cm = which == 0 || which == kBottomLb ? found->lb_cm : which == 1 ? found->lkx_cm : found->lky_cm;
      }
      QLineEdit* edit = bc_lengthE[static_cast<std::size_t>(row)][static_cast<std::size_t>(which)];
      // Whole centimetres in the narrow field; the tool tip has the value the sheet uses.
      edit->setPlaceholderText(cm > 0 ? U("既定 ") + U(FormatInt(std::llround(cm))) : U("既定"));
      if (!RowHasLength(member, which)) continue;
      QString hint = LengthHint(member, which);
      if (cm > 0) hint += U("今の既定値は ") + U(Fmt2(cm)) + U(" cm です。");
      // A refused field keeps its message until it is put right.
      if (edit->toolTip() == edit->property("hint").toString()) edit->setToolTip(hint);
      edit->setProperty("hint", hint);
    }
  }
}

// The grade chosen goes to the model; 既定 clears it.
void TForm1::bc_gradeCBChange(QObject* Sender) {
  auto* combo = qobject_cast<QComboBox*>(Sender);
  if (combo != bc_columnGradeCB && combo != bc_beamGradeCB) return;
  const std::string chosen = combo->currentData().toString().toStdString();
  CheckSettings settings = FModel->GetCheckSettings();
  std::string& grade = combo == bc_beamGradeCB ? settings.beamGrade : settings.columnGrade;
  if (grade == chosen) return;
  grade = chosen;
  FModel->SetCheckSettings(std::move(settings));
  DesignChanged();
  Redraw();
}

// A typed length is read with full-width forms taken as half-width ones: a positive
// number is the member's length in cm, a blank field gives the default back, and any
// other text is refused the way the frame page refuses it, the value in use staying.
void TForm1::bc_lengthEExit(QObject* Sender) {
  int row = 0, which = 0;
  if (!FindLengthEdit(Sender, row, which)) return;
  const std::string member = CheckMemberOfRow(row);
  if (!RowHasLength(member, which)) return;
  QLineEdit* edit = bc_lengthE[static_cast<std::size_t>(row)][static_cast<std::size_t>(which)];
  const QString applied = AppliedLengthText(row, which);
  if (edit->text() == applied) {
    AcceptInput(edit);
    return;
  }
  const std::string text = NormalizeNumberText(edit->text().toStdString());
  std::optional<double> value;
  if (!text.empty()) {
    const std::optional<long long> scaled = ReadScaledDecimal(text, kLengthDecimals, kLengthLow, kLengthHigh);
    if (!scaled) {
      RefuseInput(edit, LengthFieldName(row, which),
                  U(DecimalRangeText(kLengthLow, kLengthHigh, kLengthDecimals, "cm")) + U("、または空欄 (既定値)"),
                  applied.isEmpty() ? U("既定値") : applied);
      return;
    }
    value = static_cast<double>(*scaled) / kLengthUnitsPerCm;
  }
  AcceptInput(edit);
  CheckSettings settings = FModel->GetCheckSettings();
  CheckLengths& lengths = settings.lengths[member];
  std::optional<double>& slot = LengthSlot(lengths, which);
  const bool changed = slot != value;
  slot = value;
  if (lengths == CheckLengths{}) settings.lengths.erase(member);
  if (changed) {
    FModel->SetCheckSettings(std::move(settings));
    DesignChanged();
    Redraw();
  }
  edit->setText(AppliedLengthText(row, which));
}

// 部材の自重を含める: the members' weight as a 固定荷重 in the analysis and the check.
void TForm1::base_selfWeightCKClick(QObject*) {
  const bool on = base_selfWeightCK->isChecked();
  if (on == FModel->GetCheckSettings().selfWeight) return;
  CheckSettings settings = FModel->GetCheckSettings();
  settings.selfWeight = on;
  FModel->SetCheckSettings(std::move(settings));
  DesignChanged();
  Redraw();
}


}  // namespace fremoa
