#include "report/member_names.h"

namespace fremoa {

std::string SheetMemberName(std::string_view member) {
  if (member == "left_column") return "左柱";
  if (member == "right_column") return "右柱";
  if (member == "beam") return "梁";
  if (member == "left_rafter") return "左梁";
  if (member == "right_rafter") return "右梁";
  return std::string(member);
}

std::string SheetMemberStart(std::string_view member) {
  if (member == "left_column" || member == "right_column") return "柱脚";
  if (member == "left_rafter") return "軒";
  if (member == "right_rafter") return "棟";
  return "左端";
}

}  // namespace fremoa
