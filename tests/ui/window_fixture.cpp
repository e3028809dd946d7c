#include "window_fixture.h"

#include "platform/cp932.h"
#include "platform/linefile.h"

#include <QFileInfo>
#include <QSettings>
#include <QSortFilterProxyModel>

namespace fremoa::test {

void WriteTable(const std::string& path, const std::vector<std::string>& lines) {
  WriteBytes(path, Utf8ToCp932(JoinLinesCrlf(lines)));
}

QStringList Recorder::Texts(MessageKind kind) const {
  QStringList out;
  for (const auto& [k, text] : messages) {
    if (k == kind) out << text;
  }
  return out;
}

void WindowTest::Open(bool withTables) {
  form_.reset();
  if (withTables) {
    QDir().mkpath(QString::fromStdString(dir_.File("data")));
    WriteTable(dir_.File("data/") + kHTableName, kHTable);
    WriteTable(dir_.File("data/") + kPipeTableName, kPipeTable);
    WriteTable(dir_.File("data/") + kBadTableName, {"name,kind,A[cm^2]", "3,X,1,1,1,1,1,1,1,1,1,1,1,1,1"});
    WriteTable(dir_.File("data/") + kHeaderOnlyTableName, {kHTable.front()});
  }
  if (oldCurrent_.isEmpty()) oldCurrent_ = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(dir_.path()));

  TForm1Hooks hooks;
  hooks.showMessage = [this](MessageKind kind, const QString& text) { rec_.messages.emplace_back(kind, text); };
  hooks.execFileDialog = [this](QFileDialog& dialog) {
    rec_.dialogs.emplace_back(dialog.property("Filter").toString(), dialog.defaultSuffix());
    if (rec_.paths.empty()) return QString();
    QString path = rec_.paths.front();
    rec_.paths.pop_front();
    return path;
  };
  hooks.execPrintDialog = [this](QPrinter& printer) {
    ++rec_.printDialogs;
    return rec_.print ? rec_.print(printer) : false;
  };
  hooks.hasPrinter = [this] { return rec_.hasPrinter; };
  hooks.openUrl = [this](const QUrl& url) {
    rec_.urls.push_back(url);
    return rec_.browserWorks;
  };
  hooks.ask = [this](const QString& text, const QStringList& buttons) {
    rec_.questions << text;
    if (!rec_.answers.empty()) {
      QString answer = rec_.answers.front();
      rec_.answers.pop_front();
      return answer;
    }
    return buttons.contains(U("保存しない")) ? U("保存しない") : buttons.front();
  };
  hooks.settingsFile = QString::fromStdString(dir_.File("settings.ini"));
  // The window's tests run with the calculation on the buttons unless they turn 自動計算 on.
  if (!QFileInfo::exists(hooks.settingsFile)) {
    QSettings settings(hooks.settingsFile, QSettings::IniFormat);
    settings.setValue(QStringLiteral("AutoCalculate"), false);
  }
  // Keep the real tables beside the build out of the lookup.
  hooks.executableFolder = QString::fromStdString(dir_.File("no-exe"));
  hooks.shareFolder = QString::fromStdString(dir_.File("no-share"));
  form_ = std::make_unique<TForm1>(hooks);
  form_->show();
}

void WindowTest::TearDown() {
  form_.reset();
  if (!oldCurrent_.isEmpty()) QDir::setCurrent(oldCurrent_);
}

void WindowTest::Type(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void WindowTest::Choose(QComboBox* combo, int index) {
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

void WindowTest::Select(QListWidget* list, int row, bool click) {
  list->setCurrentRow(row);
  if (click) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
}

int WindowTest::SectionRows() const { return form_->SectionFilter()->rowCount(); }

QString WindowTest::SectionRowText(int row) const {
  QStringList fields;
  const QAbstractItemModel* model = form_->SectionFilter();
  for (int c = 0; c < model->columnCount(); ++c) fields << model->index(row, c).data().toString();
  return fields.join(QChar(','));
}

void WindowTest::AssignMembers(int columnRow, int beamRow) {
  form_->SelectSection(columnRow);
  form_->bc_columnB->click();
  form_->SelectSection(beamRow);
  form_->bc_beamB->click();
}

QStringList WindowTest::LoadRows() const {
  QStringList rows;
  for (int i = 0; i < form_->ld_listLB->count(); ++i) rows << form_->ld_listLB->item(i)->text();
  return rows;
}

void WindowTest::AddLoad(const QString& name, int kind, int member, int kN, int first, int second) {
  form_->ld_nameE->setText(name);
  form_->ld_kindRG->ClickItem(kind);
  form_->ld_positionRG->ClickItem(member);
  Type(form_->ld_sizeE, QString::number(kN));
  Type(form_->ld_lengthE, QString::number(first));
  if (second >= 0) Type(form_->ld_lengthE2, QString::number(second));
  form_->ld_addB->click();
}

std::string WindowTest::SaveDesign(const std::string& file) {
  rec_.paths.push_back(QString::fromStdString(dir_.File(file)));
  form_->base_saveB1->click();
  return dir_.File(file);
}

void WindowTest::OpenDesign(const std::string& path) {
  rec_.paths.push_back(QString::fromStdString(path));
  form_->Open1->trigger();
}

}  // namespace fremoa::test
