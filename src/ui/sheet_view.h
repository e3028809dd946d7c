// The window's sheet pane: the calculation sheet typeset — headings, lines, tables whose
// heads carry the units and whose numbers stand flush right, formulas with the numbers put
// in and their result, the moment lists ten values a row — or, with テキスト表示, the comma
// text of the sheet last chosen (C or E), as the window always showed it. Copying from
// either view gives plain text only. Nothing here calculates: every figure is a text of the
// sheet's blocks.
#pragma once

#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QString>
#include <QTextBrowser>
#include <QTimer>
#include <optional>
#include <string>

#include "report/sheet.h"

class QMimeData;
class QTextCursor;
class QTextDocument;

namespace fremoa {

// Writes the sheet into the document (emptied first) in the document's default font, as the
// printed sheet of the form sets it: the C sheet gives each load formula's value after the
// numbers put in, the E sheet the numbers alone. Every text goes in as text, never as
// markup: a load named "<b> & c" shows as typed. Pictures are left out (the picture beside
// the pane shows the frame). `width` (px, none when 0) is the room for the load formulas' columns:
// where they would run past it, their numbers go on lines beneath them.
void TypesetSheet(QTextDocument& doc, const sheet::Document& sheet, sheet::Form form, qreal width = 0);

// The selection of a typeset sheet as plain text: a line per paragraph or table row, the
// cells of a row joined by tabs (so that a table pastes into a spreadsheet as columns).
QString SelectionPlainText(const QTextCursor& cursor);

// The typeset view: read-only, selectable with the mouse and the keyboard; copies plain text.
class TSheetBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit TSheetBrowser(QWidget* parent = nullptr);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
};

// The text view: the comma text, one line per line, without rich text on the clipboard.
class TSheetText : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TSheetText(QWidget* parent = nullptr);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
};

class TSheetPane : public QStackedWidget {
  Q_OBJECT
 public:
  explicit TSheetPane(QWidget* parent = nullptr);

  // Shows the sheet in the form chosen (C or E), with its comma text as the text view shows
  // it (lines ending in "\n", no CR). The view shown keeps its place: the text view its
  // scroll position, the typeset view the heading it was showing (else its scroll
  // position); the other view is filled when it is shown. The sheet is shown as current
  // (not greyed).
  void ShowSheet(sheet::Document doc, sheet::Form form, QString text);
  // Nothing shown.
  void Clear();
  // A sheet that no longer matches the design stays readable, greyed.
  void SetStale(bool stale);
  bool IsStale() const { return stale_; }
  // テキスト表示: the comma text instead of the typeset sheet.
  void SetTextView(bool on);
  bool TextView() const { return currentWidget() == text_; }

  // The comma text of the sheet shown ("" when none), as the text view holds it.
  const QString& Text() const { return commaText_; }
  TSheetBrowser* Typeset() const { return typeset_; }
  TSheetText* TextEdit() const { return text_; }

 protected:
  // A pane of another width sets the typeset sheet again for it, once the width has
  // settled (the formulas' columns and the heads' bands follow the width).
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Fills the view shown with the sheet if it does not hold it yet.
  void FillShownView();
  void FillTypeset();
  void FillText();
  // The room for the typeset sheet's lines.
  qreal TypesetWidth() const;

  TSheetBrowser* typeset_ = nullptr;
  TSheetText* text_ = nullptr;
  std::optional<sheet::Document> sheet_;
  sheet::Form form_ = sheet::Form::Values;
  QString commaText_;
  bool typesetFilled_ = true;  // each view holds the sheet (or nothing) shown now
  bool textFilled_ = true;
  bool stale_ = false;
  qreal typesetWidth_ = 0;  // the width the typeset sheet was set for
  QTimer resetTimer_;
};

}  // namespace fremoa
