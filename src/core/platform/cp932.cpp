#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "platform/errors.h"

namespace fremoa {
namespace {

// One converter per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw ConversionError(std::string("文字コード変換を準備できません: ") + from + " → " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts the whole input; on failure returns false and sets the offset of the
  // offending input byte.
  bool Convert(std::string_view in, std::string& out, std::size_t& badOffset) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    out.resize(in.size() * 4 + 16);
    char* inp = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outp = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
      const std::size_t r = iconv(cd_, &inp, &inLeft, &outp, &outLeft);
      if (r == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) {
          const std::size_t used = out.size() - outLeft;
          out.resize(out.size() * 2);
          outp = out.data() + used;
          outLeft = out.size() - used;
          continue;
        }
        badOffset = in.size() - inLeft;
        return false;
      }
    }
    out.resize(out.size() - outLeft);
    return true;
  }

 private:
  iconv_t cd_;
};

Converter& ToUtf8() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

Converter& ToCp932() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

// The UTF-8 character starting at offset i (one to four bytes), for messages.
std::string Utf8CharAt(std::string_view s, std::size_t i) {
  if (i >= s.size()) return {};
  const unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t len = 1;
  if (c >= 0xF0) len = 4;
  else if (c >= 0xE0) len = 3;
  else if (c >= 0xC0) len = 2;
  return std::string(s.substr(i, len));
}

std::size_t Utf8CharLength(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
  std::string out;
  std::size_t bad = 0;
  if (!ToUtf8().Convert(bytes, out, bad)) {
    throw ConversionError("Shift-JIS (コードページ932) として読めないバイトがあります。(位置 " +
                          std::to_string(bad + 1) + ")");
  }
  return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
  std::string out;
  std::size_t bad = 0;
  if (!ToCp932().Convert(utf8, out, bad)) {
    throw ConversionError("Shift-JIS (コードページ932) で表せない文字「" + Utf8CharAt(utf8, bad) +
                          "」が含まれています。");
  }
  return out;
}

bool IsCp932Representable(std::string_view utf8) {
  std::string out;
  std::size_t bad = 0;
  return ToCp932().Convert(utf8, out, bad);
}

std::size_t Cp932ByteLength(std::string_view utf8) { return Utf8ToCp932(utf8).size(); }

std::string TruncateCp932(std::string_view utf8, std::size_t maxBytes) {
  // Fast path: ASCII only, one byte per character.
  bool ascii = true;
  for (char ch : utf8) {
    if (static_cast<unsigned char>(ch) >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) return std::string(utf8.substr(0, maxBytes));

  Utf8ToCp932(utf8);  // refuse text that code page 932 cannot hold
  std::size_t bytes = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t len = Utf8CharLength(static_cast<unsigned char>(utf8[i]));
    const std::size_t charBytes = Utf8ToCp932(utf8.substr(i, len)).size();
    if (bytes + charBytes > maxBytes) break;
    bytes += charBytes;
    i += len;
  }
  return std::string(utf8.substr(0, i));
}

void RequireCp932(std::string_view utf8, std::string_view what) {
  std::string out;
  std::size_t bad = 0;
  if (!ToCp932().Convert(utf8, out, bad)) {
    throw ConversionError(std::string(what) + "に Shift-JIS (コードページ932) で表せない文字「" +
                          Utf8CharAt(utf8, bad) + "」が含まれています。");
  }
}

}  // namespace fremoa
