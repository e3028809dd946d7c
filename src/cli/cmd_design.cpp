// report, csv and draw: a design file opened and calculated as the window's open and
// calculation buttons do it, then written as the report text, as comma text or as the 800 x 600 picture.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "report/canvas.h"
#include "frames/frametypes.h"
#include "gfx/qimage_canvas.h"
#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/quote.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "report/csv_export.h"
#include "report/force_diagram.h"
#include "report/frame_drawing.h"
#include "report/sheet_builder.h"

namespace fremoa::cli {

std::unique_ptr<TBaseRamen> OpenForCommand(const std::string& path) {
  OpenedDesign opened = OpenDesign(path);
  if (!opened.notice.empty()) std::cerr << "fremoa: " << opened.notice << std::endl;
  return std::move(opened.model);
}

namespace {

struct Options {
  bool expressions = false;
  bool cp932 = false;
  bool hasLoad = false;
  int load = 0;
  std::vector<std::string> files;
};

// Reads the options a command allows; returns an error message or "".
std::string ParseOptions(const Args& args, bool allowEncoding, bool allowExpressions, bool allowLoad,
                         Options& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (allowExpressions && a == "--expressions") {
      out.expressions = true;
    } else if (allowEncoding && a == "--encoding") {
      if (i + 1 >= args.size()) return "--encoding の後に utf-8 か cp932 を指定してください。";
      const std::string& e = args[++i];
      if (e == "utf-8" || e == "utf8" || e == "UTF-8") {
        out.cp932 = false;
      } else if (e == "cp932" || e == "CP932" || e == "shift_jis" || e == "sjis") {
        out.cp932 = true;
      } else {
        return "文字コード '" + QuoteForMessage(e) + "' には対応していません (utf-8 か cp932)。";
      }
    } else if (allowLoad && a == "--load") {
      if (i + 1 >= args.size()) return "--load の後に荷重番号 (0 から) を指定してください。";
      const std::string& n = args[++i];
      try {
        out.load = ParseInt(n);
      } catch (const ConversionError&) {
        return "荷重番号 '" + QuoteForMessage(n) + "' は正しい整数値ではありません。";
      }
      out.hasLoad = true;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      return "知らないオプションです: " + QuoteForMessage(a);
    } else {
      out.files.push_back(a);
    }
  }
  return "";
}

std::string ReportOfFile(const std::string& path, bool expressions) {
  std::unique_ptr<TBaseRamen> model = OpenForCommand(path);
  return CalculatedReport(*model, expressions);
}

}  // namespace

CalculatedSheet CalculateSheet(TBaseRamen& model) {
  if (!model.HasSections()) throw CommandAborted(kNoSection);
  CalculatedSheet out;
  out.result = CalculateDesign(model);
  out.sheet = BuildSheet(model, &out.result);
  if (out.sheet.blocks.empty()) {
    throw CommandAborted(
        "計算書を作れませんでした。荷重名に「@」が含まれていると式の番号が読めません。");
  }
  return out;
}

std::string CalculatedReport(TBaseRamen& model, bool expressions) {
  return sheet::CommaText(CalculateSheet(model).sheet, expressions ? sheet::Form::Expressions : sheet::Form::Values);
}

int CmdReport(const Args& args) {
  Options o;
  const std::string err = ParseOptions(args, true, true, false, o);
  if (!err.empty()) return Fail(err);
  if (o.files.size() != 1) {
    return Fail("使い方: fremoa report [--expressions] [--encoding utf-8|cp932] FILE.rfd");
  }
  const std::string text = ReportOfFile(o.files[0], o.expressions);
  const std::string out = o.cp932 ? Utf8ToCp932(text) : text;
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  std::cout.flush();
  return std::cout ? 0 : Fail("標準出力に書き込めませんでした。");
}

int CmdCsv(const Args& args) {
  Options o;
  const std::string err = ParseOptions(args, false, true, false, o);
  if (!err.empty()) return Fail(err);
  if (o.files.size() != 2) return Fail("使い方: fremoa csv [--expressions] FILE.rfd OUT.csv");
  RequireOutputIsNotInput(o.files[0], o.files[1]);
  std::unique_ptr<TBaseRamen> model = OpenForCommand(o.files[0]);
  const std::string text = CalculatedReport(*model, o.expressions);
  WriteReportCsv(o.files[1], text, SheetNames(*model));
  return 0;
}

int CmdDraw(const Args& given) {
  // --scale auto|fixed: the moment diagram's ordinates (auto: the largest moment 60 px
  // long). --diagram M|N|Q|deform: which diagram of the calculation is drawn.
  // --combination NAME: the moment diagram of that load combination instead of all loads.
  Args args;
  DiagramScale scale = DiagramScale::Auto;
  DiagramKind kind = DiagramKind::Moment;
  bool hasCombination = false;
  std::string combination;
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (given[i] == "--combination") {
      if (i + 1 >= given.size()) {
        return Fail("--combination の後に荷重の組合せの名前 (例: \"短期 暴風時 左から\") を指定してください。");
      }
      hasCombination = true;
      combination = given[++i];
    } else if (given[i] == "--diagram") {
      const std::string k = i + 1 < given.size() ? given[++i] : "";
      if (k == "M") {
        kind = DiagramKind::Moment;
      } else if (k == "N") {
        kind = DiagramKind::Axial;
      } else if (k == "Q") {
        kind = DiagramKind::Shear;
      } else if (k == "deform") {
        kind = DiagramKind::Deformation;
      } else {
        return Fail("--diagram の後に M (曲げモーメント)、N (軸方向力)、Q (せん断力) か deform (変形) を指定してください。");
      }
    } else if (given[i] != "--scale") {
      args.push_back(given[i]);
    } else if (i + 1 < given.size() && (given[i + 1] == "auto" || given[i + 1] == "fixed")) {
      scale = given[++i] == "auto" ? DiagramScale::Auto : DiagramScale::Fixed;
    } else {
      return Fail("--scale の後に auto (自動) か fixed (固定) を指定してください。");
    }
  }
  Options o;
  const std::string err = ParseOptions(args, false, false, true, o);
  if (!err.empty()) return Fail(err);
  if (o.files.size() != 2) {
    return Fail("使い方: fremoa draw [--load N | --combination NAME] [--diagram M|N|Q|deform] [--scale auto|fixed] FILE.rfd OUT.png");
  }
  if (o.hasLoad && hasCombination) return Fail("--load と --combination は一緒に指定できません。");
  if (hasCombination && kind != DiagramKind::Moment) {
    return Fail("--combination は曲げモーメント図 (--diagram M) にだけ使えます。");
  }
  RequireOutputIsNotInput(o.files[0], o.files[1]);
  std::unique_ptr<TBaseRamen> model = OpenForCommand(o.files[0]);
  QImageCanvas bitmap;
  model->DrawFrame(bitmap);
  if (o.hasLoad) {
    const int count = model->GetLoadCount();
    if (o.load < 0 || o.load >= count) {
      return Fail("荷重番号 " + FormatInt(o.load) + " はありません (荷重は " + FormatInt(count) +
                  " 個、番号は 0 から)。");
    }
    DrawLoadPicture(*model, bitmap, o.load, scale);
  } else {
    if (!model->HasSections()) return Fail(kNoSection);
    if (hasCombination) {
      DrawCombinationDiagram(*model, combination, bitmap, scale);
    } else {
      DrawDiagram(*model, bitmap, kind, scale);
    }
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!bitmap.Image().save(&buffer, "PNG")) return Fail("画像を PNG にできませんでした。");
  WriteFileAtomic(o.files[1], std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
  return 0;
}

}  // namespace fremoa::cli
