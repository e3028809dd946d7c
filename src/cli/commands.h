// The subcommands of the fremoa executable. Each takes the arguments after its name,
// writes its result to stdout and its messages to stderr, and returns the exit code:
// 0 on success, 2 for bad input or a refused file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/baseramen.h"

namespace fremoa::cli {

// Opens a design file as the window does (the frame's geometry rule and load fitting); a
// notice of what was fitted goes to stderr as one line. Raises the reader's errors.
std::unique_ptr<TBaseRamen> OpenForCommand(const std::string& path);

// Runs the calculation button on an opened design: the moment diagram (which
// recalculates; the picture itself goes nowhere), then the report with values or with
// expressions. Raises CommandAborted when a member has no section or the report cannot
// be made.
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
