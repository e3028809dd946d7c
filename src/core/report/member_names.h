// How the sheet names the members of the analysis (analysis/from_model.h names them
// left_column, beam, right_column, left_rafter, right_rafter).
#pragma once

#include <string>
#include <string_view>

namespace fremoa {

// 左柱, 右柱, 梁, 左梁, 右梁; any other name as it is.
std::string SheetMemberName(std::string_view member);
// Where a member's places count from: 柱脚 (columns), 左端 (beam), 軒 (left rafter),
// 棟 (right rafter).
std::string SheetMemberStart(std::string_view member);

}  // namespace fremoa
