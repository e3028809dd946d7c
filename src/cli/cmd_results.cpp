// results: a design file's member forces, reactions and displacements, for all loads and
// for every load combination, as JSON on stdout.
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "analysis/design_states.h"
#include "cli/commands.h"
#include "frames/frametypes.h"
#include "report/results_json.h"

namespace fremoa::cli {

int CmdResults(const Args& args) {
  constexpr const char* kUsage = "使い方: fremoa results FILE.rfd";
  if (args.size() != 1 || (args[0].size() > 1 && args[0][0] == '-')) return Fail(kUsage);
  std::unique_ptr<TBaseRamen> model = OpenForCommand(args[0]);
  if (!model->HasSections()) {
    return Fail(kNoSection);
  }
  std::string json;
  try {
    json = ResultsJson(*model, analysis::AnalyseStates(*model));
  } catch (const std::invalid_argument& e) {
    return Fail(std::string("応力を計算できません: ") + e.what());
  }
  std::cout.write(json.data(), static_cast<std::streamsize>(json.size()));
  std::cout.flush();
  return std::cout ? 0 : Fail("標準出力に書き込めませんでした。");
}

}  // namespace fremoa::cli
