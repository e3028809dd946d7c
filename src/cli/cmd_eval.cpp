// eval: one expression line through the calculation sheet's evaluator, its value written
// with at most seven decimals.
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "platform/errors.h"
#include "platform/numfmt.h"
#include "expr/evaluator.h"

namespace fremoa::cli {
namespace {

const char* const kEvalUsage =
    "使い方: fremoa eval EXPR\n"
    "  計算式 EXPR の値を小数 7 桁までで書きます (例: fremoa eval \"3+2*2\")。\n"
    "  \"-\" で始まる計算式もそのまま書けます (例: fremoa eval --2.5*3)。\n"
    "  -h と --help だけはこの説明になります。\"--\" の後の引数は必ず計算式です。";

}  // namespace

int CmdEval(const Args& args) {
  // Only "-h", "--help" and a leading "--" are options; any other argument, even one
  // that begins with "-" (a negative first term, as in --2.5*3), is the expression.
  std::size_t first = 0;
  if (!args.empty()) {
    if (args[0] == "-h" || args[0] == "--help") {
      std::cout << kEvalUsage << '\n';
      return 0;
    }
    if (args[0] == "--") first = 1;
  }
  const std::size_t count = args.size() - first;
  if (count == 0) return Fail(std::string("計算式を指定してください。\n") + kEvalUsage);
  if (count > 1) {
    return Fail(std::string("計算式は 1 つの引数で指定してください (空白は使えません)。\n") +
                kEvalUsage);
  }
  try {
    const float value = EvaluateExpression(args[first]);
    std::cout << Fmt7(value) << '\n';
    return 0;
  } catch (const Error& e) {
    return Fail(e.what());
  }
}

}  // namespace fremoa::cli
