// The subcommands of the fremoa executable. Each takes the arguments after its name,
// writes its result to stdout and its messages to stderr, and returns the exit code:
// 0 on success, 2 for bad input or a refused file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/baseramen.h"
#include "report/design_result.h"
#include "report/sheet.h"

namespace fremoa::cli {

// Opens a design file as the window does (the frame's geometry rule and load fitting); a
// notice of what was fitted goes to stderr as one line. Raises the reader's errors.
std::unique_ptr<TBaseRamen> OpenForCommand(const std::string& path);

// Runs the calculation button on an opened design, as the window does: the moment lists,
// the design states and their check, once, and the sheet made from them. Raises
// CommandAborted when a member has no section or the sheet cannot be made.
struct CalculatedSheet {
  DesignResult result;
  sheet::Document sheet;
};
CalculatedSheet CalculateSheet(TBaseRamen& model);
// Its comma text with values (the C sheet) or with expressions (the E sheet).
std::string CalculatedReport(TBaseRamen& model, bool expressions);

// The refusal of a design whose beam or columns have no section.
inline constexpr const char* kNoSection = "鋼材がセットされていません。";

using Args = std::vector<std::string>;

int CmdEval(const Args& args);
int CmdReport(const Args& args);
int CmdCsv(const Args& args);
int CmdDraw(const Args& args);
int CmdResults(const Args& args);
int CmdPdf(const Args& args);

// Prints "fremoa: <message>" on stderr and returns 2.
int Fail(const std::string& message);

}  // namespace fremoa::cli
