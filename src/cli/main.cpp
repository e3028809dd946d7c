// fremoa: with no arguments the window; otherwise one of the command-line commands.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "platform/errors.h"
#include "platform/quote.h"

#ifdef FREMOA_WITH_GUI
#include "ui/app.h"
#endif

namespace fremoa::cli {

// Dispatches the command line: main takes the first argument as the command, hands the rest to one
// Cmd function and returns that function's result as the exit status. An unknown command, or an
// exception that main catches, ends in Fail, which prefixes the message, writes it to stderr and
// gives status 2. With no arguments the build decides: the window if FREMOA_WITH_GUI is defined,
// otherwise the usage text.
int Fail(const std::string& message) {
  std::cerr << "fremoa: " << message << '\n';
  return 2;
}

namespace {

const char* const kUsage =
    "使い方 (usage):\n"
    "  fremoa                                   画面を開きます (opens the window)\n"
    "  fremoa report [--expressions] [--encoding utf-8|cp932] FILE.rfd\n"
    "                                           計算書を標準出力に書きます\n"
    "  fremoa csv [--expressions] FILE.rfd OUT.csv\n"
    "                                           計算書をカンマテキストで書き出します\n"
    "  fremoa draw [--load N | --combination NAME] [--diagram M|N|Q|deform] [--scale auto|fixed]\n"
    "             FILE.rfd OUT.png              モーメント図・軸方向力図・せん断力図・変形図 (または荷重 N、\n"
    "                                           荷重の組合せ NAME のモーメント図) を 800×600 の画像にします\n"
    "  fremoa pdf [--expressions] FILE.rfd OUT.pdf\n"
    "                                           図と計算書を A4 の PDF にします\n"
    "  fremoa results FILE.rfd                  応力・変位 (全荷重と荷重の組合せごと) を JSON で\n"
    "                                           標準出力に書きます\n"
    "  fremoa eval EXPR                         計算式の値を書きます\n"
    "  fremoa --help | --version\n";

}  // namespace
}  // namespace fremoa::cli

int main(int argc, char** argv) {
  using namespace fremoa::cli;
  if (argc < 2) {
#ifdef FREMOA_WITH_GUI
    return fremoa::RunWindow(argc, argv);
#else
    std::cout << kUsage;
    return 0;
#endif
  }
  const std::string command = argv[1];
  // Skips the program name and the command: `fremoa eval 1+2` has argc 3 and leaves one argument,
  // "1+2". With argc 2 both pointers are equal and the list is empty.
  Args args(argv + 2, argv + argc);
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      std::cout << "フレモア varβ — 2ヒンジ鋼製ラーメン (門型・山形) の構造計算\n" << kUsage;
      return 0;
    }
    if (command == "--version") {
      std::cout << "fremoa " << FREMOA_VERSION << " (フレモア varβ)\n";
      return 0;
    }
    if (command == "eval") return CmdEval(args);
    if (command == "report") return CmdReport(args);
    if (command == "csv") return CmdCsv(args);
    if (command == "draw") return CmdDraw(args);
    if (command == "results") return CmdResults(args);
    if (command == "pdf") return CmdPdf(args);
    // Every branch above returns, so only an unmatched name gets here. The usage goes to stderr
    // this time, keeping redirected stdout empty.
    return Fail("知らないコマンドです: " + fremoa::QuoteForMessage(command) + "\n" + kUsage);
  } catch (const fremoa::Error& e) {
    // The text of an Error is shown as it stands; other standard exceptions get the
    // unexpected-error prefix below.
    return Fail(e.what());
  } catch (const std::exception& e) {
    return Fail(std::string("予期しないエラーです: ") + e.what());
  }
}
