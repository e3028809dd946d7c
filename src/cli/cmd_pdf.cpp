// pdf: a design file calculated as the window's calculation button does it, then written
// as the printed calculation sheet.
#include <QByteArray>
#include <QFileInfo>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "frames/frametypes.h"
#include "gfx/print_sheet.h"
#include "model/baseramen.h"
#include "platform/linefile.h"
#include "platform/quote.h"

namespace fremoa::cli {

int CmdPdf(const Args& args) {
  bool expressions = false;
  std::vector<std::string> files;
  for (const std::string& a : args) {
    if (a == "--expressions") {
      expressions = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return Fail("知らないオプションです: " + QuoteForMessage(a));
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return Fail("使い方: fremoa pdf [--expressions] FILE.rfd OUT.pdf");
  RequireOutputIsNotInput(files[0], files[1]);
  std::unique_ptr<TBaseRamen> model = OpenForCommand(files[0]);
  const CalculatedSheet calculated = CalculateSheet(*model);
  SheetHeader header;
  header.fileName = QFileInfo(QString::fromStdString(files[0])).fileName().toStdString();
  const QByteArray pdf = SheetPdf(*model, calculated.result, calculated.sheet,
                                  expressions ? sheet::Form::Expressions : sheet::Form::Values, header);
  if (pdf.isEmpty()) return Fail("PDF を作れませんでした。");
  WriteFileAtomic(files[1], std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  return 0;
}

}  // namespace fremoa::cli
