// The sheet's block "▼断面検定": per member the section, grade and F, the buckling
// lengths and fc, the lateral restraints and fb, ft and fs, each ratio's governing value
// with its state and place, and the width-thickness ratios, every formula with its
// numbers; it ends with one summary line. Lines end in CR LF.
#pragma once

#include <string>

#include "check/frame_check.h"
#include "report/sheet.h"

namespace fremoa {

class TBaseRamen;

// A ratio as written: two decimals, rounded up ("0.74").
std::string RatioText(double ratio);

// The last line of the block (without line break):
// "断面検定: すべて OK（最大検定比 0.73 左柱 短期 暴風時 左から）", or the members that fail
// ("断面検定: NG（左柱 1.12 短期 暴風時 左から、梁 幅厚比 不適）"); members outside the
// check are named after it. With 未分類 loads beside classified ones it never says OK:
// "断面検定: 未分類の荷重があります（最大検定比 0.24 梁 長期）".
std::string CheckSummaryLine(const check::FrameCheck& check);

// The block for a check already made of `frame`'s states; moments printed in the lists'
// sign (analysis::ListSignMoment).
sheet::Document CheckBlock(const check::FrameCheck& check, const analysis::Frame& frame, bool selfWeight);
// Checks the model's design states (analysed here when `states` is null); a frame the
// analysis refuses gets one line saying so.
sheet::Document CheckBlock(const TBaseRamen& model, const analysis::DesignStates* states = nullptr);
// The same blocks as comma text.
void AppendCheckBlock(const check::FrameCheck& check, const analysis::Frame& frame, bool selfWeight,
                      std::string& out);

// Checks the model's design states (analysed here when `states` is null) and appends the
// block; a frame the analysis refuses gets one line saying so.
void AppendCheckBlock(const TBaseRamen& model, std::string& out,
                      const analysis::DesignStates* states = nullptr);


}  // namespace fremoa
