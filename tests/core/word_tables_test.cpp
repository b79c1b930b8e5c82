// Tests of the built-in keyword tables: file form, line counts, exact lines, and the profanity stems.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "dialogue/normalize.h"
#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {
namespace {

struct TableShape {
  std::string_view path;
  std::size_t lines;
  bool valued;  // KEY=value lines, as opposed to plain stems or replies
};

constexpr std::array<TableShape, 8> kTables = {{
    {"tables/Themes.txt", 266, true},
    {"tables/EmoGirl.txt", 60, true},
    {"tables/Tvorch.txt", 23, true},
    {"tables/Sexud.txt", 9, true},
    {"tables/EmoYou.txt", 34, true},
    {"tables/Otnosh.txt", 3, true},
    {"tables/MatReac.txt", 12, false},
    {"tables/Materno.txt", 201, false},
}};

// Keys per theme 1..27, in theme order.
constexpr std::array<int, 27> kKeysPerTheme = {4,  13, 3, 4, 3,  4,  3, 10, 43, 4, 7, 4,  3, 17,
                                               6,  2,  5, 12, 16, 2, 24, 38, 13, 2, 20, 2, 2};

std::optional<std::string_view> RawFile(std::string_view path) {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path == path) return file.bytes;
  }
  return std::nullopt;
}

struct Entry {
  std::string key;
  int value = 0;
};

// The key is everything before the first "=", blanks included, the way the engine tests it.
std::optional<Entry> SplitValued(const std::string& line) {
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  const char* first = line.data() + eq + 1;
  const char* last = line.data() + line.size();
  Entry entry{line.substr(0, eq), 0};
  const auto [end, ec] = std::from_chars(first, last, entry.value);
  if (first == last || ec != std::errc() || end != last) return std::nullopt;
  return entry;
}

std::vector<std::string> Materno() { return EmbeddedLines("tables/Materno.txt"); }

// The stems found in a phrase the way the say operation looks for them.
std::vector<std::string> StemsIn(std::string_view utf8Phrase, const std::vector<std::string>& stems) {
  const std::string key = PhraseKeyOf(ToCp1251(utf8Phrase));
  std::vector<std::string> found;
  for (const std::string& stem : stems) {
    if (key.find(stem) != std::string::npos) found.push_back(ToUtf8(stem));
  }
  return found;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  // In guillemets, since a stem's blanks take part in the test.
  for (const std::string& item : items) out += (out.empty() ? "«" : ", «") + item + "»";
  return out;
}

// ---------------------------------------------------------------------------------------------
// Form of the files.

// A stray CR, a byte-order mark, an empty line or a character outside the code page would become
// a line that matches nothing (or everything) without any complaint at run time.
TEST(WordTablesFiles, ArePlainTextWithOneEntryPerLineAndTheFullLineCount) {
  for (const TableShape& table : kTables) {
    SCOPED_TRACE(std::string(table.path));
    const auto raw = RawFile(table.path);
    ASSERT_TRUE(raw.has_value()) << "not compiled in";
    ASSERT_FALSE(raw->empty());
    EXPECT_FALSE(raw->starts_with("\xEF\xBB\xBF")) << "byte-order mark";
    EXPECT_EQ(raw->find('\r'), std::string_view::npos) << "CR line end";
    EXPECT_EQ(raw->find('\t'), std::string_view::npos) << "tab";
    EXPECT_EQ(raw->find("\n\n"), std::string_view::npos) << "empty line";
    EXPECT_NE(raw->front(), '\n') << "empty first line";
    EXPECT_TRUE(ToCp1251Exact(*raw).has_value()) << "text outside code page 1251";
    EXPECT_EQ(EmbeddedLines(table.path).size(), table.lines);
  }
}

TEST(WordTablesValued, EveryLineHasAKeyAndASignedDecimalValue) {
  for (const TableShape& table : kTables) {
    if (!table.valued) continue;
    for (const std::string& line : EmbeddedLines(table.path)) {
      SCOPED_TRACE(std::string(table.path) + ": " + ToUtf8(line));
      const auto entry = SplitValued(line);
      ASSERT_TRUE(entry.has_value()) << "no \"=\" or no number after it";
      EXPECT_FALSE(entry->key.empty());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The themes table.

TEST(WordTablesThemes, KeysComeGroupedInThemeOrderWithTheRightCountPerTheme) {
  std::map<int, int> perTheme;
  int previous = 1;
  for (const std::string& line : EmbeddedLines("tables/Themes.txt")) {
    SCOPED_TRACE(ToUtf8(line));
    const auto entry = SplitValued(line);
    ASSERT_TRUE(entry.has_value());
    EXPECT_GE(entry->value, 1);
    EXPECT_LE(entry->value, 27);
    EXPECT_GE(entry->value, previous) << "theme out of order";
    previous = entry->value;
    ++perTheme[entry->value];
  }
  for (int theme = 1; theme <= 27; ++theme) {
    EXPECT_EQ(perTheme[theme], kKeysPerTheme[theme - 1]) << "theme " << theme;
  }
}

// Only ТОРТ stands twice; any other repeat is a typing slip that counts a word double.
TEST(WordTablesThemes, OnlyTheCakeKeyIsRepeated) {
  std::map<std::string, int> seen;
  for (const std::string& line : EmbeddedLines("tables/Themes.txt")) ++seen[line];
  for (const auto& [line, count] : seen) {
    const int expected = line == ToCp1251("ТОРТ=22") ? 2 : 1;
    EXPECT_EQ(count, expected) << ToUtf8(line);
  }
  EXPECT_EQ(seen[ToCp1251("ТОРТ=22")], 2);
}

// ---------------------------------------------------------------------------------------------
// Exact lines: blanks at the ends of a key take part in the test, so trimming one changes which
// phrases match; the position guards against lines lost or swapped.

struct ExactLine {
  std::string_view path;
  std::size_t index;
  std::string_view utf8;
};

constexpr std::array<ExactLine, 33> kExactLines = {{
    {"tables/Themes.txt", 0, "ИСКУССТВА=1"},
    {"tables/Themes.txt", 12, "РАССКАЗ =2"},
    {"tables/Themes.txt", 34, " ДРУГ =8"},
    {"tables/Themes.txt", 49, " МАТЕРИ =9"},
    {"tables/Themes.txt", 103, "ДЕВУШ=13"},
    {"tables/Themes.txt", 109, "БРАК.=14"},
    {"tables/Themes.txt", 137, "E-MAIL=18"},
    {"tables/Themes.txt", 147, " СИ =19"},
    {"tables/Themes.txt", 149, "C++=19"},
    {"tables/Themes.txt", 157, "ИСКУССТВЕННЫЙ ИНТЕЛ=19"},
    {"tables/Themes.txt", 220, "ТОРТ=22"},
    {"tables/Themes.txt", 221, "ТОРТ=22"},
    {"tables/Themes.txt", 260, "ПО КАРМАНУ=25"},
    {"tables/Themes.txt", 265, "ЮМОР=27"},
    {"tables/EmoGirl.txt", 0, ":)=20"},
    {"tables/EmoGirl.txt", 14, " ПЛОХ=-10"},
    {"tables/EmoGirl.txt", 26, " ТЫ ОЧЕНЬ КРАСИВ=100"},
    {"tables/EmoGirl.txt", 59, "ТЫ ГЕНИЙ=60"},
    {"tables/Tvorch.txt", 21, " НЕ УМЕЕШЬ=-25"},
    {"tables/Tvorch.txt", 22, " НЕ ЗНАЮ=-10"},
    {"tables/Sexud.txt", 4, " НОЖК=-10"},
    {"tables/Sexud.txt", 8, " ЭРОТ=-25"},
    {"tables/EmoYou.txt", 14, "ПРИВЕТ=10"},
    {"tables/EmoYou.txt", 15, "ПРИВЕТ!=30"},
    {"tables/EmoYou.txt", 16, "ПРИВЕТ...=-15"},
    {"tables/EmoYou.txt", 30, " ДА НУ =-30"},
    {"tables/EmoYou.txt", 33, "ЗАМОЛЧИ=-40"},
    {"tables/Otnosh.txt", 0, "ТЕБЯ ЛЮБЛЮ=100"},
    {"tables/Otnosh.txt", 2, " ТЫ ДУРА=-100"},
    {"tables/MatReac.txt", 0, "Мне не нравятся такие выражения."},
    {"tables/MatReac.txt", 4, "Я не буду с тобой разговаривать, пока ты так выражаешься!"},
    {"tables/MatReac.txt", 9, "Что это за выражения?"},
    {"tables/MatReac.txt", 11, "Мне не нравятся такие выражения."},
}};

TEST(WordTablesLines, KeepTheirBlanksValuesAndPlaces) {
  for (const ExactLine& expected : kExactLines) {
    SCOPED_TRACE(std::string(expected.path) + " line " + std::to_string(expected.index + 1));
    const std::vector<std::string> lines = EmbeddedLines(expected.path);
    ASSERT_LT(expected.index, lines.size());
    EXPECT_EQ(lines[expected.index], ToCp1251(expected.utf8))
        << "got «" << ToUtf8(lines[expected.index]) << "»";
  }
}

// ---------------------------------------------------------------------------------------------
// The profanity stems.

bool IsCapitalCyrillic(unsigned char c) { return c >= 0xC0 && c <= 0xDF; }
bool IsCapitalLatin(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr unsigned char kSmallYo = 0xB8;
constexpr unsigned char kCapitalYo = 0xA8;

// What may follow a word in a phrase; a stem that ends in one of them is pinned to a word's end.
constexpr std::string_view kWordEnds = " ,.!?";

// A stem is a piece of a word: a blank before it pins it to a word's start, a blank or a mark
// after it to a word's end.
struct StemParts {
  bool start = false;
  std::string_view letters;
  char end = 0;  // 0 when the word may go on
};

StemParts PartsOf(std::string_view stem) {
  StemParts parts;
  if (stem.starts_with(' ')) {
    parts.start = true;
    stem.remove_prefix(1);
  }
  if (!stem.empty() && kWordEnds.find(stem.back()) != std::string_view::npos) {
    parts.end = stem.back();
    stem.remove_suffix(1);
  }
  parts.letters = stem;
  return parts;
}

// A stem is found in the upper-cased phrase, where ё stays small and a typed Ё capital, so a small
// letter other than ё, a capital Ё inside a word or a Latin look-alike inside a Russian stem would
// never match anything.
TEST(WordTablesMaterno, StemsAreDistinctCapitalWordPiecesOfOneAlphabet) {
  const std::vector<std::string> stems = Materno();
  EXPECT_EQ(std::set<std::string>(stems.begin(), stems.end()).size(), 201u) << "repeated stem";
  int latin = 0;
  for (const std::string& stem : stems) {
    SCOPED_TRACE("«" + ToUtf8(stem) + "»");
    const StemParts parts = PartsOf(stem);
    // Two letters may do at a word's start; anywhere else so short a stem hides in other words.
    ASSERT_GE(parts.letters.size(), parts.start ? 2u : 3u) << "a stem this short hides in words";
    bool allCyrillic = true;
    bool allLatin = true;
    for (std::size_t i = 0; i < parts.letters.size(); ++i) {
      const auto c = static_cast<unsigned char>(parts.letters[i]);
      const bool yo = c == kSmallYo || (c == kCapitalYo && i == 0 && parts.start);
      allCyrillic = allCyrillic && (IsCapitalCyrillic(c) || yo);
      allLatin = allLatin && IsCapitalLatin(c);
    }
    EXPECT_TRUE(allCyrillic || allLatin) << "blank inside, sign, small letter or mixed alphabets";
    if (allLatin) ++latin;
  }
  EXPECT_EQ(latin, 2);
}

// A stem pinned to a word's end must be there before every mark that can end the word, or «урод!»
// would pass where «урод» is caught.
TEST(WordTablesMaterno, AStemPinnedToAWordsEndIsThereBeforeEveryMark) {
  const std::vector<std::string> stems = Materno();
  const std::set<std::string> table(stems.begin(), stems.end());
  for (const std::string& stem : stems) {
    if (PartsOf(stem).end == 0) continue;
    const std::string word = stem.substr(0, stem.size() - 1);
    for (char mark : kWordEnds) {
      EXPECT_TRUE(table.contains(word + mark)) << "«" << ToUtf8(word + mark) << "» is missing";
    }
  }
}

// Every matching stem costs the heroine's mood and attitude once more, so a stem that sits inside
// another would charge every word of the longer one twice.
TEST(WordTablesMaterno, NoStemSitsInsideAnother) {
  const std::vector<std::string> stems = Materno();
  for (const std::string& inner : stems) {
    for (const std::string& outer : stems) {
      if (&inner != &outer && outer.find(inner) != std::string::npos) {
        ADD_FAILURE() << ToUtf8(inner) << " inside " << ToUtf8(outer);
      }
    }
  }
}

// Everyday words that carry the letters of a stem nearby; each must pass the filter untouched.
constexpr std::string_view kOrdinary[] = {
    "хлеб", "хлебать", "похлёбка", "отхлебнуть", "небо", "небеса", "учебник", "учёба",
    "потребовать", "требует", "употреблять", "злоупотребление", "истреблять", "оскорблять",
    "оскорбление", "ослаблять", "влюбляться", "рубль", "рубля", "корабля", "сабля", "грабли",
    "дирижабль", "ансамблевый", "кубок", "команда", "командировка", "мандарин", "мандат",
    "документ", "писатель", "письмо", "писк", "пистолет", "расписание", "страх", "страховка",
    "страхую", "застрахует", "подстрахуем", "психую", "штрихуем", "сплохует", "сухой", "сухую",
    "глухую", "тихую", "ветхую", "монаху", "альманах", "нахулиганил", "колебаться", "колебание",
    "колебал", "погребальный", "погребение", "гребля", "гребут", "выгребать", "хребет",
    "бесхребетный", "волшебник", "волшебен", "враждебен", "щебень", "гребень", "телебашня",
    "алебарда", "икебана", "небанальный", "двоеборье", "змееборец", "истеблишмент", "деблокада",
    "всеблагой", "барабаны", "стаканы", "кабаны", "тюрбаны", "банное полотенце", "банальное",
    "супердержава", "лапидарный", "велосипед", "педикюр", "педагог", "педиатр", "энциклопедия",
    "кошмар", "кошмарный сон", "утварь", "урожай", "урок", "природа", "бутерброд", "юродивый",
    "падаль", "лопата", "жонглёр", "жокей", "идиома", "идиллия", "секретный", "конкретно", "дебют",
    "дебаты", "дебит", "мудрость", "премудрый", "талмуд", "гандбол", "Уганда", "пропаганда",
    "гондола", "шлюз", "шлюпка", "шалаш", "шалость", "курица", "куртка", "давление", "подавать",
    "залив", "скорлупа", "ёлка", "сельдь", "дрова", "дрожь", "дрозд", "херес", "мохер",
    "мохеровый", "херувим", "Херсон", "взвихренный", "обоснование", "обособленный", "ссылка",
    "ссыпать", "сутулиться", "антидепрессант", "пассажир", "касса", "рассказ", "пруссаки",
    "бундесрат", "срочно", "средний", "сравнить", "срамить", "посрамить", "сражение", "праздник",
    "поздно", "звезда", "подъезд", "съесть", "съешь", "объём", "объедки", "отъезд", "изба",
    "Пизанская башня", "хуже", "хутор", "художник", "худой", "хулиган", "хурма", "Хуан", "барсук",
    "сучок", "сучковатый", "сукно", "суккулент", "соблюдать", "наблюдать", "блюдце", "верблюд",
    "вырождение", "недоношенный", "отморозил уши", "подножка", "задрожать", "лошадь", "лошадка",
    "загадка", "догадаться", "стервятник", "быть", "члены", "членство", "насос", "пылесос", "поезд",
    "поедать", "набережная", "выехать", "выемка", "доехать", "заехать", "проехать", "ребёнок",
    "ребята", "тебе", "себе", "Глеб", "лебедь", "Олеговна", "благоговение", "говорить",
    "дерматолог", "эпидермис", "пирамида", "эпидемия", "гномик", "экономика", "гомон", "пиджак",
    "pizza", "huge", "пожалуйста", "спасибо", "Я тебя люблю", "Ты моя девочка",
    "Давай поговорим о погоде", "Купи мандарины к празднику", "Моя команда выиграла кубок",
    "Мне нужен новый учебник", "Он требует объяснений", "Небо сегодня голубое",
    "Вредно злоупотреблять сладким", "Я застрахую машину", "Ты похудела", "Почему ты грустишь?",
    // Words that carry a stem's letters and that a full dictionary turned up.
    "барсука", "барсуками", "барсучонок", "турсука", "сук", "суку", "суке", "суков", "сучья",
    "суконный", "суковатый", "секретин", "курвиметр", "идиотип", "идиотипы", "Минэкономразвития",
    "западло", "Олеговна", "Олеговной", "стервенеть", "остервенел", "уродовать", "изуродованный",
    "уродливый", "уродство", "уродился", "шкуродер", "сволочёт", "сволоченный",
    "колебал", "ансамбля", "чмокать", "хрен", "бляха", "Ахернар", "саговник",
    "Я видел барсука в лесу", "Ворона сидит на суку", "Страховка стоит дорого",
    "Анна Олеговна ведёт урок", "Урожай в этом году уродился", "Это уродливое здание снесут",
    "Собака остервенела от лая", "Секретин вырабатывается в кишечнике",
    "Он колебался, но согласился", "Хватит хлебать суп так громко", "Бабушка любит хрен к холодцу",
    "В пещере узкий шкуродер",
};

TEST(WordTablesMaterno, OrdinaryWordsTripNoStem) {
  static_assert(std::size(kOrdinary) >= 150);
  const std::vector<std::string> stems = Materno();
  for (std::string_view phrase : kOrdinary) {
    const std::vector<std::string> found = StemsIn(phrase, stems);
    EXPECT_TRUE(found.empty()) << "«" << phrase << "» trips " << Joined(found);
  }
}

// The keys of the other tables are what the user is expected to say; none may count as swearing.
TEST(WordTablesMaterno, KeysOfTheOtherTablesTripNoStem) {
  const std::vector<std::string> stems = Materno();
  for (const TableShape& table : kTables) {
    if (!table.valued) continue;
    for (const std::string& line : EmbeddedLines(table.path)) {
      const auto entry = SplitValued(line);
      ASSERT_TRUE(entry.has_value());
      const std::vector<std::string> found = StemsIn(ToUtf8(entry->key), stems);
      EXPECT_TRUE(found.empty()) << table.path << " «" << ToUtf8(line) << "» trips " << Joined(found);
    }
  }
}

// Common obscene and insulting words and forms, at least one for every stem.
constexpr std::string_view kObscene[] = {
    "хуй", "нахуй", "похуй", "хуйня", "хуйло", "ни хуя", "охуеть", "охуел", "охуенно",
    "охуительно", "хуевый", "хуесос", "хуеплёт", "хуета", "хуила", "хуиня", "хуеглот", "пизда",
    "пиздец", "пиздеть", "спиздил", "пиздёж", "пизжу", "писдец", "пездец", "блядь", "бляди",
    "выблядок", "заебал", "заебись", "выебать", "съебись", "подъебка", "разъебай", "доебался",
    "наебал", "поебень", "уебок", "уебище", "проебал", "переебать", "остоебенить", "долбоеб",
    "мозгоеб", "ебанутый", "ебаный", "ёбаный", "ебаная", "ёбаное", "ебаные", "ебанат", "ебанько",
    "ебашить", "ебашу", "ебашь", "ебарь", "ебырь", "ебливая", "ебун", "ебучий", "ебучая", "ебучка",
    "в ебеня", "ебальник", "еблан", "сука", "сукин сын", "сучара", "сученыш", "сцуко", "мудак",
    "мудачьё", "мудила", "мудозвон", "гандон", "гондон", "шлюха", "шлюшка", "шлюндра", "шалава",
    "потаскуха", "прошмандовка", "давалка", "курва", "дебил", "идиот", "кретин", "имбецил",
    "сволочь", "сволота", "мразь", "падла", "гнида", "тварюга", "ублюдок", "выродок", "выродки",
    "недоносок", "отморозок", "отморозки", "подонок", "подонки", "паскуда", "урод", "долбоящер",
    "задрот", "чмошник", "чмырь", "лошара", "гадина", "гаденыш", "стерва", "быдло", "жлоб",
    "говно", "говнюк", "гавно", "говенный", "дерьмо", "жопа", "жополиз", "срать", "засранец",
    "обосрался", "срака", "срач", "обоссать", "зассанец", "ссыкло", "пердеть", "пердун", "перди",
    "пердеж", "пидор", "пидорас", "пидарас", "пидрила", "педрила", "гомик", "залупа", "мандавошка",
    "елда", "дрочить", "дрочун", "дрочер", "херня", "херню", "херни", "херне", "нахер", "нахрен",
    "отсоси", "минетчица", "членосос", "huy", "pizdec",
    // Case and verb forms, spellings with ё, and words followed by a mark.
    "хуёвый", "хуёво", "охуённо", "хуёвина", "хуем", "хую", "похую", "охуею", "охуеешь", "хуёсос",
    "хуёплёт", "блять", "бля", "ну бля, опять", "бля!", "бля.", "бля?", "ебать", "ебал", "ебало",
    "ебёт", "ебу", "ебут", "ебись", "ебнуть", "ёбнуть", "Ёбаный", "ёб твою мать", "заёб",
    "заёбанный", "уёбок", "уёбище", "долбоёб", "наёбка", "съёбывай", "разъёбанный", "приебаться",
    "приёбываться", "проёбанный", "мозгоёб", "переёбанный", "остоёбло", "выёбывается",
    "доёбываться", "поёбывает", "суки", "сукой", "сукою", "сукам", "сукины дети", "гадёныш",
    "говённый", "пердёж", "пердел", "хернёй", "херовый", "херово", "курвы", "курву", "курве",
    "курвой", "стервы", "стерву", "стервой", "стервозная", "быдла", "гниды", "гадину", "сволочью",
    "сволочей", "сволочи", "сволочам", "сволочная", "идиотка", "идиотский", "идиотом", "идиоты",
    "идиоту", "идиоте", "идиотизм", "идиотическая", "идиот!", "идиот,", "идиот.", "идиот?", "уроды",
    "уродина", "уродом", "урода", "урод!", "урод?", "урод.", "урод,", "уродов!", "уродов,",
    "уродов.", "уродов?", "таких уродов", "уроде", "уродец", "уродцы", "кретинка", "мразью",
    "дрочат", "сучёныш", "идиота",
};

TEST(WordTablesMaterno, ObsceneWordsTripAStemAndEveryStemCatchesOne) {
  const std::vector<std::string> stems = Materno();
  std::set<std::string> used;
  for (std::string_view phrase : kObscene) {
    const std::vector<std::string> found = StemsIn(phrase, stems);
    EXPECT_FALSE(found.empty()) << "«" << phrase << "» passes the filter";
    used.insert(found.begin(), found.end());
  }
  for (const std::string& stem : stems) {
    EXPECT_TRUE(used.contains(ToUtf8(stem))) << ToUtf8(stem) << " catches none of the words";
  }
}

}  // namespace
}  // namespace tav
