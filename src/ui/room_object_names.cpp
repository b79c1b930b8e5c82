// What a screen reader calls the objects of the room.
#include "ui/room_object_names.h"

#include <string_view>
#include <vector>

#include "appearance/clothing.h"

namespace tav {
namespace {

// Turns the scene's internal object names into spoken ones and folds the parts of one thing into a
// single key. Both public functions search the same table, so a part's spoken name and its group
// come from one row. RoomView uses the group as the key of its targets, and the accessible
// children are kept under that key.
struct Thing {
  std::vector<std::string_view> parts;  // the first one stands for the group
  const char* name;
};

const std::vector<Thing>& Things() {
  // Built on the first call and never changed, so the pointers ThingOf returns stay valid. The
  // views refer to string literals, which outlive them.
  static const std::vector<Thing> things = {
      {{"vozleshkafa"}, "Место у шкафа"},
      {{"vozlecompa"}, "Место у компьютера"},
      {{"zastolom", "stol"}, "Стол"},
      {{"monitor"}, "Монитор"},
      {{"ekran"}, "Программа на экране"},
      {{"zast"}, "Заставка на экране"},
      {{"zagruz"}, "Компьютер загружается"},
      {{"winlogo"}, "Эмблема на экране"},
      {{"mouse"}, "Мышь"},
      {{"sysblok"}, "Системный блок"},
      {{"clock"}, "Часы"},
      {{"krovat"}, "Кровать"},
      {{"podush1", "podush2", "postel1", "postel2", "postel3", "postel4"}, "Постель"},
      {{"onaspit"}, "Она спит"},
      {{"bath"}, "Ванна"},
      {{"pena3", "pena", "pena2", "pena4"}, "Пена в ванне"},
      {{"onavvanne"}, "Она в ванне"},
      {{"zanaves"}, "Штора в ванной"},
      {{"dvervanny", "ruchkadvervanny"}, "Дверь в ванную"},
      {{"metla"}, "Метла"},
      {{"voda"}, "Лужа"},
      {{"korzina"}, "Мусорная корзина"},
      {{"levdver", "dverlevr"}, "Левая дверца шкафа"},
      {{"pravdver", "dverpravr"}, "Правая дверца шкафа"},
      {{"lumgolova"}, "Её голова"},
      {{"lumbust", "lumruki", "levra", "pravra"}, "Её плечи и грудь"},
      {{"levrb", "pravrb"}, "Её руки"},
      {{"lumpopa"}, "Её бёдра"},
      {{"lumkoleni"}, "Её колени"},
      {{"lumstupni"}, "Её ступни"},
      {{"boxclose"}, "Коробка"},
      {{"boxopen"}, "Открытая коробка"},
      {{"thing"}, "Вещь из коробки"},
      {{"kroshki"}, "Крошки на столе"},
      {{"kroshki2"}, "Крошки от обеда"},
      {{"sup"}, "Тарелка с едой"},
      {{"pizza"}, "Пицца"},
      {{"gamburger"}, "Гамбургер"},
      {{"tort"}, "Торт"},
      {{"crem"}, "Мороженое"},
      {{"tea"}, "Чай"},
      {{"cofe"}, "Кофе"},
      {{"pivo"}, "Пиво или пепси"},
      {{"bokal"}, "Бокал"},
      {{"shopbag"}, "Сумка с покупками"},
      {{"bloknot"}, "Блокнот"},
      {{"note"}, "Записка"},
  };
  return things;
}

// Matches whole names only, and the first row wins, so a part belongs in one row.
const Thing* ThingOf(std::string_view name) {
  for (const Thing& t : Things()) {
    for (std::string_view part : t.parts) {
      if (part == name) return &t;
    }
  }
  return nullptr;
}

}  // namespace

QString RoomObjectName(const std::string& name) {
  if (const Thing* t = ThingOf(name)) return QString::fromUtf8(t->name);
  // Clothes are not in the table; their titles come from the item list. A name found in neither
  // gives an empty string, and RoomView leaves such an object out unless it can be clicked.
  if (const int item = ItemIndex(name); item >= 0) return QString::fromStdString(ItemTitle(item));
  return {};
}

std::string RoomObjectGroup(const std::string& name) {
  const Thing* t = ThingOf(name);
  // The order within a row decides the key: "pena2" gives "pena3", the first in its row, and not
  // "pena". A name outside the table, such as "shkaf1", comes back unchanged.
  return t != nullptr ? std::string(t->parts.front()) : name;
}

}  // namespace tav
