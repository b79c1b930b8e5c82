// The model aggregate: its design values.
#include "app/model.h"

#include "text/cp1251.h"

namespace tav {
namespace {

// Supplies the model's starting values: room colours, keyword tables and first texts. Colours are
// packed with red in the lowest byte, so Rgb(220, 209, 194) gives 0x00C2D1DC.
constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

}  // namespace

std::array<std::int32_t, 14> DesignRoomColours() {
  constexpr std::int32_t black = 0;
  return {Rgb(220, 209, 194), Rgb(179, 146, 130), Rgb(166, 122, 106), Rgb(186, 138, 95),
          Rgb(201, 186, 175), Rgb(175, 211, 206), Rgb(162, 219, 202), Rgb(142, 187, 187),
          black,              black,              black,              Rgb(255, 255, 255),
          black,              black};
}

Model::Model(Host& platform) : host(platform), slova(LoadKeywordTables()) {
  // The model keeps these texts in code page 1251, so the literals are converted first.
  win.UserNameEdit = ToCp1251("Человек");
  MemoText = {ToCp1251("Ничего примечательного...")};
}

}  // namespace tav
