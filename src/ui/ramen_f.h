// The main window: drawing (top left), report pane (top right) and four pages of input
// below them, with the file and help menus.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "report/design_result.h"
#include "report/frame_drawing.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPagedPaintDevice;
class QPrinter;
class QSpinBox;
class QPushButton;
class QScrollBar;
class QSettings;
class QSortFilterProxyModel;
class QSplitter;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace fremoa {

class QImageCanvas;
class TBaseRamen;
class TImage;
class TLoadObject;
class Tkouzai;
class TRadioGroup;
class TSheetPane;
struct SheetHeader;
class TkouzaiList;

// A rectangle of the bitmap as left, top, right, bottom (right and bottom exclusive).
struct TRectI {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const TRectI&, const TRectI&) = default;
};

enum class MessageKind {
  Message,  // a message with an OK button; the command ends after it
  Error,    // the general error display
};

// What the window hands to the desktop. Every empty member falls back to the real thing
// (Qt's dialogs and message boxes, the desktop's browser); tests fill them in so that the
// window runs without blocking.
struct TForm1Hooks {
  // Shows the prepared file dialog; returns the chosen path, empty when cancelled.
  std::function<QString(QFileDialog& dialog)> execFileDialog;
  // Shows the print dialog for the printer; true when the user chose to print.
  std::function<bool(QPrinter& printer)> execPrintDialog;
  // Whether the machine has a printer to print on.
  std::function<bool()> hasPrinter;
  // Shows a message or an error.
  std::function<void(MessageKind kind, const QString& text)> showMessage;
  // Opens a document with the desktop's default program.
  std::function<bool(const QUrl& url)> openUrl;
  // Asks a question with the given buttons; returns the caption of the button chosen
  // (empty when the question was closed without an answer).
  std::function<QString(const QString& text, const QStringList& buttons)> ask;
  // The settings file (the folder last used); empty: the user's settings of the program.
  QString settingsFile;
  // Where the steel tables are looked for after the current folder; empty: beside the
  // executable and the installed share folder.
  QString executableFolder;
  QString shareFolder;
};

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(TForm1Hooks hooks = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The note of the start-up (no table could be read), shown once after the window
  // appears; empty when there is nothing to say.
  const QString& StartupNotice() const { return FStartupNotice; }
  void ShowStartupNotice();

  // ---- state, for the desktop and for tests ------------------------------------------
  TBaseRamen* Model() const { return FModel.get(); }
  const TkouzaiList* SectionTable() const { return FSectionTable.get(); }
  const QImageCanvas* Bitmap() const { return FBitmap.get(); }
  const TRectI& SourceRect() const { return FSourceRect; }
  // The upper end of the load positions: the length of the member chosen for the load.
  int LengthLimit() const;
  // The design differs from the file it came from (or was never saved).
  bool IsModified() const { return FModified; }
  const QString& FileName() const { return FFileName; }
  // The report pane holds a report of the design as it is now.
  bool ReportIsCurrent() const { return FReportCurrent; }
  // What the picture shows: the frame, one load (LoadShown()) or the moment diagram.
  enum class View { Frame, Load, Moments };
  View CurrentView() const { return FView; }
  int LoadShown() const { return FViewLoad; }
  // The load size of the form in N (typed to 0.001 kN).
  long long LoadSizeN() const { return FLoadSizeN; }
  // Row i of the section table view's source is section i of the table.
  QSortFilterProxyModel* SectionFilter() const { return FSectionFilter; }
  // Selects the section of table row `row` in the view (nothing when it is filtered out).
  bool SelectSection(int row);
  const QString& ProgramFolder() const { return FProgramFolder; }
  const QString& DataFolder() const { return FDataFolder; }
  QFileDialog* od1() const { return od1_; }
  QFileDialog* sd1() const { return sd1_; }
  // The Qt name filter of a filter written "description|pattern".
  static QString QtFilter(const QString& descriptionAndPattern);

  // ---- handlers (each runs one command; errors are shown and end the command) -------
  void FormCreate();
  void FormClose();
  void rm_heightEExit(QObject* Sender);
  void rm_heightSBChange(QObject* Sender);
  void UpdateFrame(QObject* control);
  void rm_kouCBChange(QObject* Sender);
  void bc_selectCBChange(QObject* Sender);
  void bc_columnBClick(QObject* Sender);
  void ld_kindRGClick(QObject* Sender);
  void ld_positionRGClick(QObject* Sender);
  void ld_addBClick(QObject* Sender);
  void FitLoadSpan();
  void ld_deleteBClick(QObject* Sender);
  void ld_listLBClick(QObject* Sender);
  void ld_changeBClick(QObject* Sender);
  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void Button4Click(QObject* Sender);
  void Button5Click(QObject* Sender);
  void Button6Click(QObject* Sender);
  void base_RG1Click(QObject* Sender);
  void base_scaleRGClick(QObject* Sender);
  void base_diagramRGClick(QObject* Sender);
  void base_snowCKClick(QObject* Sender);
  void base_selfWeightCKClick(QObject* Sender);
  void bc_gradeCBChange(QObject* Sender);
  void bc_lengthEExit(QObject* Sender);
  void base_showCBChange(QObject* Sender);
  void KCVS1Click(QObject* Sender);
  void Print1Click(QObject* Sender);
  void PrintPreview1Click(QObject* Sender);
  void Contents1Click(QObject* Sender);
  void K1Click(QObject* Sender);
  void About1Click(QObject* Sender);
  void Exit1Click(QObject* Sender);
  void New1Click(QObject* Sender);
  void Open1Click(QObject* Sender);
  void SaveAs1Click(QObject* Sender);
  void base_saveB1Click(QObject* Sender);
  void base_loadB1Click(QObject* Sender);

  // Runs a handler the way the event loop does: a fixed message ends the command in an
  // OK box, every other error goes to the general error display, and the program goes on.
  void Run(const std::function<void()>& handler);
  // Runs a command (menu, button, shortcut): a value still being typed is applied first,
  // and a value that cannot be applied stops the command with a message.
  void RunCommand(const std::function<void()>& handler);
  // Applies every edit whose text differs from the value in use; raises CommandAborted
  // naming the field when one is refused.
  void ApplyPendingEdits();
  // Asks whether to save a modified design; false when the user cancelled (or the save
  // did not happen), true when the command may go on.
  bool MaybeSave();

  // Prints the calculation sheet of the report in the pane on the printer.
  void PrintSheetOn(QPrinter& printer);
  int PrintShownSheet(QPagedPaintDevice& device);
  // How the moment diagram is scaled (図の倍率).
  DiagramScale CurrentDiagramScale() const { return FDiagramScale; }
  // 自動計算: every accepted change calculates the design again and shows its sheet.
  bool AutoCalculate() const;
  void base_autoCKClick(QObject* Sender);
  // テキスト表示: the pane shows the comma text (C or E, as last chosen) instead of the
  // typeset sheet; the user's choice, kept for the next start.
  void base_textCKClick(QObject* Sender);
  // The comma text of the sheet in the pane ("" when none), whichever view shows it.
  const QString& ReportText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  void Connect();

  void ShowMessage(const QString& text);
  void ShowError(const QString& text);
  QString ExecFileDialog(QFileDialog& dialog);
  void RefreshPicture();
  void Calculate(bool withValues);
  // After a change, with 自動計算 on and both sections chosen: the sheet last chosen and
  // its picture, the pane's scroll position kept.
  void CalculateAfterChange();
  SheetHeader SheetHeaderNow() const;
  // The save dialog for an output file of `filter`; the path chosen, checked writable, or
  // empty when cancelled. The dialog keeps its design-file settings afterwards.
  QString AskOutputPath(const char* filter, const char* extension);
  void SaveSheetPdf();
  // Draws the calculation's picture: the diagram chosen on the basic page.
  void DrawCalculationPicture();

  // Moves a scroll bar from program code; a real change runs its change handler.
  void SetScrollPos(QScrollBar* bar, int position);
  // Sets a scroll bar's upper end; a position pushed down with it runs the change handler.
  void SetScrollMax(QScrollBar* bar, int maximum);
  void SetTonLabel();
  void SetTonText(const QString& text);
  void LoadTableList();
  void LoadFirstTable();
  void ShowLoadedTable(std::unique_ptr<TkouzaiList> table);
  void CheckLoadName(const QString& name) const;
  // The load the form describes, with its name (the typed one or one made from the inputs).
  void LoadFromForm(TLoadObject& load, QString& name);
  void FillLoadList();
  // The 多雪区域 box and the 表示 choice show the model's flag and its combinations; the
  // chosen combination stays chosen while it exists, else 全荷重 is shown.
  void ShowCombinations();
  void ShowGoverningCombination();
  void FillLoadForm(int index);
  void ShowLoadKind();
  void ShowPatternChoice();
  void UpdateLoadLimits();
  int SelectedSectionRow() const;

  // The design changed: mark it modified, the report outdated, the picture back to the frame.
  void DesignChanged();
  void SetModified(bool modified);
  void UpdateTitle();
  void ClearReport();
  void Redraw();
  void LayoutClient();
  // Marks an edit as refused (red, with a status-bar message naming the field, what it
  // takes and the value that stays) or accepted (its own tool tip, property "hint", back).
  void RefuseInput(QLineEdit* edit, const QString& field, const QString& allowed, const QString& kept);
  void RefuseInput(QLineEdit* edit, const QString& allowed);  // a Tagged edit
  void AcceptInput(QLineEdit* edit);
  QString AppliedText(int tag) const;

  // ---- the load derivation's page (荷重の算定, ramen_derivation.cpp) ---------------------
  // The page shows the model's figures; every accepted figure goes to the model and the
  // design is calculated again as after any input. A generator is on when all its figures
  // are given (snow and wind with the spacing too); a blank field is a figure not given.
  void BuildDerivationPage();
  void ConnectDerivationPage();
  void ShowFigures();
  // The figures the page's fields and choices give, as the model takes them.
  void ApplyFigures();
  // Refuses (red, status bar) or accepts a typed figure; Esc and leaving as for the frame page.
  void dv_figureEExit(QObject* Sender);
  int FigureEditIndex(const QObject* control) const;
  QString AppliedFigureText(int index) const;
  void ApplyPendingFigureEdits();
  // Esc in a refused figure brings back the value in use; leaving applies it. True when the
  // event was taken.
  bool FigureEditEvent(QObject* watched, QEvent* event);
  // The derived loads' rows of the load list and the page's summary, after a change that
  // may have changed them (the frame, its sections, its loads, 多雪区域, the self-weight).
  void RefreshDerivedLoads();
  void ShowDerivationSummary();

  // ---- the section check's inputs (member page and 部材の自重) ---------------------------
  // The controls show the model's check settings: the grades, the lengths of the frame
  // type's members and the self-weight box. ShowCheckChoices leaves the length edits, and
  // so a refused text in one of them, as they are.
  void ShowCheckSettings();
  void ShowCheckChoices();
  // The lengths a blank field stands for, as the check would take them now.
  void ShowLengthDefaults();
  // Fills a grade choice: 既定 (with the grade the section would get), the grades, and a
  // stored name the check does not know; the model's grade is chosen.
  void ShowGradeChoice(QComboBox* combo, const std::string& grade, const Tkouzai& section);
  // The member of a row of lengths ("" for a row the frame type does not use).
  std::string CheckMemberOfRow(int row) const;
  // The row and length (0 lb, 1 lk_x, 2 lk_y, 3 bottom flange lb) of a length edit; false
  // for other controls.
  bool FindLengthEdit(const QObject* control, int& row, int& which) const;
  // The text of a length edit that matches the model: the value in cm, empty when unset.
  QString AppliedLengthText(int row, int which) const;
  QString LengthFieldName(int row, int which) const;
  QString Ask(const QString& text, const QStringList& buttons);
  // Saves to the path; the file name and the modified mark follow.
  void SaveDesignTo(const QString& path);
  // The folder last used by a file dialog, remembered between runs.
  void RememberFolder(const QString& path);
  void RestoreFolder(QFileDialog& dialog);

  int TagOf(QObject* control) const;
  QLineEdit* EditOfTag(int tag) const;
  QScrollBar* BarOfTag(int tag) const;

  TForm1Hooks FHooks;

  // What the window owns.
  std::unique_ptr<TLoadObject> FScratchLoad;
  std::unique_ptr<TBaseRamen> FModel;
  TRectI FSourceRect;
  std::unique_ptr<QImageCanvas> FBitmap;
  QString FProgramFolder;
  QString FDataFolder;
  std::unique_ptr<TkouzaiList> FSectionTable;
  bool FModified = false;
  QString FFileName;
  bool FReportCurrent = false;
  View FView = View::Frame;
  int FViewLoad = -1;
  int FZoom = 0;  // 0 通常, 1 拡大①, 2 拡大②
  DiagramScale FDiagramScale = DiagramScale::Auto;
  // The user chose the combination under 表示 for this design; until then a calculation
  // shows the one that governs the check.
  bool FShowChosen = false;
  long long FLoadSizeN = 0;
  std::unique_ptr<QSettings> FSettings;
  int FLoadedTableIndex = -1;  // the item of bc_selectCB whose table is listed
  QString FStartupNotice;
  QStringList FTableNoticesShown;  // what tables left out, once said
  bool FStartupNoticeShown = false;
  bool FClosed = false;
  std::unique_ptr<QPrinter> FPrinter;
  // The calculation the sheet and the picture show; none while the design has changed
  // since (or was never calculated).
  std::optional<DesignResult> FResult;
  // The sheet last asked for: C (with the values substituted) or E.
  bool FSheetWithValues = true;
  // Handlers running now (Run nests), and whether one of them changed the design.
  int FRunDepth = 0;
  bool FChangedInRun = false;
  // The picture's share of the width beside the report pane.
  double FPictureShare = 400.0 / 665.0;

 public:
  // ---- controls (named as on the form) ------------------------------------------------
  TImage* Image1 = nullptr;
  // The sheet pane: the typeset sheet, or with テキスト表示 its comma text in Memo1.
  TSheetPane* SheetPane1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet4 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  QWidget* TabSheet5 = nullptr;  // 荷重の算定

  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* base_saveB1 = nullptr;
  QPushButton* base_loadB1 = nullptr;
  TRadioGroup* base_RG1 = nullptr;
  TRadioGroup* base_scaleRG = nullptr;
  TRadioGroup* base_diagramRG = nullptr;  // M, N, Q, 変形
  QCheckBox* base_snowCK = nullptr;
  QCheckBox* base_selfWeightCK = nullptr;  // 部材の自重を含める
  QCheckBox* base_autoCK = nullptr;        // 自動計算
  QCheckBox* base_textCK = nullptr;        // テキスト表示
  QSplitter* Splitter1 = nullptr;          // the picture beside the sheet pane
  QComboBox* base_showCB = nullptr;

  QComboBox* rm_kouCB = nullptr;
  QLineEdit* rm_heightE = nullptr;
  QLineEdit* rm_widthE = nullptr;
  QLineEdit* rm_beamE = nullptr;
  QLineEdit* rm_columnE = nullptr;
  QScrollBar* rm_heightSB = nullptr;
  QScrollBar* rm_widthSB = nullptr;
  QScrollBar* rm_beamSB = nullptr;
  QScrollBar* rm_columnSB = nullptr;

  QLineEdit* bc_columnE = nullptr;
  QLineEdit* bc_beamE = nullptr;
  QPushButton* bc_columnB = nullptr;
  QPushButton* bc_beamB = nullptr;
  QComboBox* bc_selectCB = nullptr;
  QTableView* bc_listLB = nullptr;
  QLineEdit* bc_filterE = nullptr;
  // The steel grades: item 0 is the section's default, the others carry the grade's name
  // as their data.
  QComboBox* bc_columnGradeCB = nullptr;
  QComboBox* bc_beamGradeCB = nullptr;
  // The lengths of the check in cm, a row per member from the left base (the portal uses
  // three rows, the gable four): bc_lengthE[row][0] lb, [1] lk_x, [2] lk_y, [3] the
  // bottom flange's own lb (beam and rafters; hidden on a column's row), shown beside lb.
  // Blank: the check's default.
  static constexpr int kLengthRows = 4;
  static constexpr int kLengthKinds = 4;
  std::array<QLabel*, kLengthRows> bc_memberL{};
  std::array<std::array<QLineEdit*, kLengthKinds>, kLengthRows> bc_lengthE{};

  QLineEdit* ld_nameE = nullptr;
  TRadioGroup* ld_kindRG = nullptr;
  QComboBox* ld_caseCB = nullptr;  // 荷重の種別: item i is kLoadCaseItems[i]
  QSpinBox* ld_patternSB = nullptr;  // パターン 1..9, for the cases that have patterns
  TRadioGroup* ld_positionRG = nullptr;
  QLineEdit* ld_sizeE = nullptr;
  QLabel* ld_tonL = nullptr;
  QScrollBar* ld_sizeSB = nullptr;
  QLabel* Label11 = nullptr;
  QLineEdit* ld_lengthE = nullptr;
  QScrollBar* ld_lengthSB = nullptr;
  QLineEdit* ld_lengthE2 = nullptr;
  QScrollBar* ld_lengthSB2 = nullptr;
  QListWidget* ld_listLB = nullptr;
  QPushButton* ld_addB = nullptr;
  QPushButton* ld_deleteB = nullptr;
  QPushButton* ld_changeB = nullptr;
  QWidget* Client = nullptr;

  // 荷重の算定: the typed figures (kFigureEdits of them, in the order of FigureEditIndex),
  // the snow guards, the roughness class and the soil (item 0: not given).
  static constexpr int kFigureEdits = 6;
  QLineEdit* dv_spacingE = nullptr;
  QLineEdit* dv_snowDepthE = nullptr;
  QLineEdit* dv_snowUnitE = nullptr;
  QCheckBox* dv_snowGuardsCK = nullptr;
  QLineEdit* dv_windSpeedE = nullptr;
  QComboBox* dv_windClassCB = nullptr;
  QLineEdit* dv_seismicZE = nullptr;
  QLineEdit* dv_seismicC0E = nullptr;
  QComboBox* dv_soilCB = nullptr;
  QLabel* dv_summaryL = nullptr;

  QAction* New1 = nullptr;
  QAction* Open1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* KCVS1 = nullptr;
  QAction* Print1 = nullptr;
  QAction* PrintPreview1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Contents1 = nullptr;
  QAction* K1 = nullptr;
  QAction* About1 = nullptr;

 private:
  QFileDialog* od1_ = nullptr;
  QFileDialog* sd1_ = nullptr;
  std::array<QLineEdit*, 7> FTagEdits{};
  std::array<QScrollBar*, 7> FTagBars{};
  bool FFillingLoadList = false;
  std::array<QLineEdit*, kFigureEdits> FFigureEdits{};
  // The value in use of each typed figure; none for a blank field.
  std::array<std::optional<double>, kFigureEdits> FFigureValues{};
  QStandardItemModel* FSectionModel = nullptr;
  QSortFilterProxyModel* FSectionFilter = nullptr;
};

// The window's font: "ＭＳ Ｐゴシック" at 12 pixels, else a Japanese proportional gothic.
QFont WindowFont();

}  // namespace fremoa
