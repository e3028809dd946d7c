#include "cli/commands.h"

namespace fremoa::cli {

int CmdReport(const Args&) { return Fail("report はまだ用意されていません。"); }
int CmdCsv(const Args&) { return Fail("csv はまだ用意されていません。"); }
int CmdDraw(const Args&) { return Fail("draw はまだ用意されていません。"); }

}  // namespace fremoa::cli
