// The printed calculation sheet: the sheet's document (report/sheet.h) typeset on A4
// portrait pages with a header (design file, frame type, date) and a footer "n / N".
// Page 1 holds the frame with its loads, the moment diagram of the state that governs the
// check, headed "▼モーメント図（<state>）", and the node moments and reactions; the rest of the
// sheet follows in its order. Tables are set as tables: column heads with their units,
// numbers flush right, a row never broken, a table that runs over a page with its head again
// on the next; formulas as formula, numbers put in and result; moment lists as tables of ten
// values a row led by their place; no line is broken inside a number. The same pages go to a
// printer (the window's 印刷) and into a PDF file (`fremoa pdf`).
#pragma once

#include <QByteArray>
#include <QPagedPaintDevice>
#include <string>

#include "report/sheet.h"

namespace fremoa {

class TBaseRamen;
struct DesignResult;

struct SheetHeader {
  std::string fileName;  // the design file's name as the header shows it (UTF-8)
  std::string date;      // "" for today, written 2025年1月31日
};

// Margins of the printable area, mm (at least 15 on every side).
inline constexpr double kSheetMarginSide = 18;
inline constexpr double kSheetMarginTopBottom = 16;

// 門型ラーメン柱脚ピン or 山形ラーメン柱脚ピン (the kind name for a frame type not known).
std::string FrameTypeInWords(const TBaseRamen& model);

// Sets the device to A4 portrait with the sheet's margins and paints every page on it,
// starting on its current page. `sheet` is BuildSheet of the model with `result`, the
// calculation the pictures draw; `form` says whether the load formulas end in their values
// (the C sheet) or stop at the numbers put in (the E sheet). Returns the number of pages.
// Raises the evaluator's error when a value the C form needs could not be evaluated.
int PrintSheet(QPagedPaintDevice& device, TBaseRamen& model, const DesignResult& result,
               const sheet::Document& sheet, sheet::Form form, const SheetHeader& header);

// The sheet as the bytes of a PDF file, the IPA Gothic font embedded.
QByteArray SheetPdf(TBaseRamen& model, const DesignResult& result, const sheet::Document& sheet,
                    sheet::Form form, const SheetHeader& header);

}  // namespace fremoa
