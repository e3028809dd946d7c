// The printed calculation sheet: A4 portrait pages with a header (design file, frame type,
// date) and a footer "n / N"; page 1 the frame with its loads, the moment diagram of the
// state that governs the check (GoverningDiagram) with its values, headed
// "▼モーメント図（<state>）", and the node-moment and reaction summaries; then the report text, long lines
// wrapped and every moment list as a table of ten values a row. The same pages go to a
// printer (the window's 印刷) and into a PDF file (`fremoa pdf`).
#pragma once

#include <QByteArray>
#include <QPagedPaintDevice>
#include <string>

namespace fremoa {

class TBaseRamen;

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
// starting on its current page. The model is calculated again for its pictures; the report
// text is the one the calculation wrote (CR LF or LF lines). Returns the number of pages.
int PrintSheet(QPagedPaintDevice& device, TBaseRamen& model, const std::string& reportText,
               const SheetHeader& header);

// The sheet as the bytes of a PDF file, the IPA Gothic font embedded.
QByteArray SheetPdf(TBaseRamen& model, const std::string& reportText, const SheetHeader& header);

}  // namespace fremoa
