// The subcommands of the fremoa executable. Each takes the arguments after its name,
// writes its result to stdout and its messages to stderr, and returns the exit code:
// 0 on success, 2 for bad input or a refused file.
#pragma once

#include <string>
#include <vector>

namespace fremoa::cli {

using Args = std::vector<std::string>;

int CmdEval(const Args& args);
int CmdReport(const Args& args);
int CmdCsv(const Args& args);
int CmdDraw(const Args& args);
int CmdPdf(const Args& args);

// Prints "fremoa: <message>" on stderr and returns 2.
int Fail(const std::string& message);

}  // namespace fremoa::cli
