#include "cli/commands.h"

namespace fremoa::cli {

int CmdEval(const Args&) { return Fail("eval はまだ用意されていません。"); }

}  // namespace fremoa::cli
