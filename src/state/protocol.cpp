// The protocol's lines, the program's own texts turned into code page 1251 on their way in.
#include "state/protocol.h"

#include "state/heroine_state.h"
#include "text/cp1251.h"

namespace tav {

void Protocol::appendUtf8(std::string_view utf8) { lines_.push_back(ToCp1251(utf8)); }

void Protocol::aboutHer(const HeroineState& h, std::string_view utf8Suffix) {
  lines_.push_back(h.HeroineName + ToCp1251(utf8Suffix));
}

}  // namespace tav
