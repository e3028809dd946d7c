// Numbers are written and read the same whatever the user's locale: the window's toolkit
// takes the user's locale for the C library, and a German or French one writes and reads
// "1,5". Each test here runs under such a locale (made in a temporary folder when none is
// installed) and compares with what the C locale gives.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/design_states.h"
#include "expr/evaluator.h"
#include "frames/frametypes.h"
#include "platform/errors.h"
#include "platform/numfmt.h"
#include "report/results_json.h"
#include "temp_dir.h"

namespace fremoa {
namespace {

// Everything of one example that holds a number in text: the saved lines, the sheet with
// values, the sheet of formulas and the results.
std::vector<std::string> Outputs(const std::string& example) {
  auto model = LoadDesignFile(test::SourceDir() + "/examples/" + example);
  std::vector<std::string> out = model->SaveToLines();
  std::string sheet;
  model->BuildReport(true, sheet);
  out.push_back(sheet);
  std::string formulas;
  model->BuildFormulaSheet(formulas);
  out.push_back(formulas);
  out.push_back(ResultsJson(*model, analysis::AnalyseStates(*model)));
  return out;
}

class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8"}) {
      if (std::setlocale(LC_ALL, name)) return Check();
    }
    // None installed: build one of our own where only this process looks.
    const std::string command = "localedef -i de_DE -f UTF-8 '" + dir_.File("de_DE.UTF-8") +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0 && ::setenv("LOCPATH", dir_.path().c_str(), 1) == 0 &&
        std::setlocale(LC_ALL, "de_DE.UTF-8")) {
      return Check();
    }
    GTEST_SKIP() << "no locale with a decimal comma is installed, and localedef could not make one";
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
  }

 private:
  void Check() {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << std::setlocale(LC_ALL, nullptr);
  }
  test::TempDir dir_;
};

TEST_F(DecimalCommaLocale, NumberTextsAndTheEvaluator) {
  EXPECT_EQ(FormatFixed(1234.5678, 2), "1234.57");
  EXPECT_EQ(Fmt3(-0.0005), "-0.001");
  EXPECT_EQ(FormatGeneral15(0.1 + 0.2), "0.3");
  EXPECT_EQ(FormatGeneral15(1e-20), "0.00000000000000000001");
  EXPECT_DOUBLE_EQ(ParseFloat("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(ParseFloat(" -2.5e-3 "), -0.0025);
  EXPECT_THROW(ParseFloat("1,5"), ConversionError);
  // Out of range: too large is an overflow, too small rounds to zero, whatever the mantissa.
  EXPECT_THROW(ParseFloat("1.5e400"), FloatError);
  EXPECT_THROW(ParseFloat("-0.5e400"), FloatError);
  EXPECT_EQ(ParseFloat("1.5e-400"), 0.0);
  EXPECT_FLOAT_EQ(EvaluateExpression("1.5*2+0.25"), 3.25f);
}

TEST_F(DecimalCommaLocale, DesignFilesSheetsAndResultsAsUnderTheCLocale) {
  for (const char* example : {"portal.rfd", "gable20.rfd"}) {
    SCOPED_TRACE(example);
    const std::vector<std::string> comma = Outputs(example);
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const std::vector<std::string> plain = Outputs(example);
    std::setlocale(LC_ALL, locale.c_str());
    ASSERT_EQ(comma.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(comma[i], plain[i]) << "output " << i;
  }
}

}  // namespace
}  // namespace fremoa
