// Tests of the built-in lists the heroine's computer draws its screen texts from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {
namespace {

struct ListShape {
  std::string_view path;
  std::size_t entries;
};

// The screen texts draw random(count) from each list, so a missing or extra line shifts every draw.
constexpr std::array<ListShape, 12> kLists = {{
    {"lists/ManNames.txt", 35},
    {"lists/WomanNames.txt", 49},
    {"lists/ManSurnames.txt", 191},
    {"lists/WomanSurnames.txt", 202},
    {"lists/email1.txt", 399},
    {"lists/email2.txt", 33},
    {"lists/links.txt", 26},
    {"lists/yandex.txt", 117},
    {"lists/books.txt", 23},
    {"lists/DocumentWord.txt", 35},
    {"lists/folders.txt", 15},
    {"lists/sitepages.txt", 22},
}};

// Top-level names set aside so that no address in the program can ever lead to a real site.
// ".invalid" is reserved too, but on her screen, beside her poems, it reads as a jibe.
constexpr std::array<std::string_view, 2> kReservedTops = {".example", ".test"};

struct Person {
  std::string_view name;
  std::string_view surname;  // in the person's own gender
  bool woman;
};

// Living people most Russian speakers know by name: a letter "from" one of them would read as
// gossip about a real person. The lists are drawn from independently, so every pair counts.
constexpr std::array<Person, 59> kWellKnownPeople = {{
    {"Дмитрий", "Медведев", false},    {"Максим", "Галкин", false},      {"Владимир", "Соловьёв", false},
    {"Сергей", "Лазарев", false},      {"Дмитрий", "Быков", false},      {"Владимир", "Сорокин", false},
    {"Михаил", "Ефремов", false},      {"Андрей", "Белоусов", false},    {"Евгений", "Миронов", false},
    {"Сергей", "Миронов", false},      {"Юрий", "Антонов", false},       {"Игорь", "Николаев", false},
    {"Станислав", "Михайлов", false},  {"Михаил", "Прохоров", false},    {"Дмитрий", "Киселёв", false},
    {"Александр", "Петров", false},    {"Юрий", "Поляков", false},       {"Максим", "Фадеев", false},
    {"Владимир", "Кузьмин", false},    {"Андрей", "Воробьёв", false},    {"Алексей", "Воробьёв", false},
    {"Сергей", "Иванов", false},       {"Александр", "Новиков", false},  {"Михаил", "Леонтьев", false},
    {"Борис", "Громов", false},        {"Сергей", "Никитин", false},     {"Александр", "Попов", false},
    {"Сергей", "Ковалёв", false},      {"Николай", "Харитонов", false},  {"Владимир", "Васильев", false},
    {"Татьяна", "Толстая", true},      {"Наталья", "Королёва", true},    {"Мария", "Миронова", true},
    {"Екатерина", "Климова", true},    {"Елена", "Яковлева", true},      {"Юлия", "Ковальчук", true},
    {"Анна", "Ковальчук", true},       {"Екатерина", "Гусева", true},    {"Татьяна", "Васильева", true},
    {"Ольга", "Орлова", true},         {"Екатерина", "Андреева", true},  {"Яна", "Кудрявцева", true},
    {"Татьяна", "Тарасова", true},     {"Анна", "Щербакова", true},      {"Светлана", "Кузнецова", true},
    {"Елена", "Дементьева", true},     {"Юлия", "Ефимова", true},        {"Светлана", "Сорокина", true},
    {"Марина", "Александрова", true},  {"Елена", "Сафонова", true},      {"Юлия", "Волкова", true},
    {"Полина", "Максимова", true},     {"Светлана", "Иванова", true},    {"Ирина", "Муравьёва", true},
    {"Татьяна", "Лазарева", true},     {"Алла", "Демидова", true},       {"Татьяна", "Устинова", true},
    {"Вероника", "Скворцова", true},   {"Любовь", "Егорова", true},
}};

std::optional<std::string_view> RawFile(std::string_view path) {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path == path) return file.bytes;
  }
  return std::nullopt;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }

bool IsHostChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// A host under a reserved top-level name, with at least one label of its own in front of it.
bool IsReservedHost(std::string_view host) {
  if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar)) return false;
  if (host.front() == '.' || host.find("..") != std::string_view::npos) return false;
  return std::any_of(kReservedTops.begin(), kReservedTops.end(), [host](std::string_view top) {
    return host.size() > top.size() && host.ends_with(top);
  });
}

// The host of an http(s) address; nullopt for anything else. A port, user part or query glued to
// the host keeps it from passing as reserved, which is the point.
std::optional<std::string_view> HostOf(std::string_view address) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (address.starts_with(scheme)) {
      address.remove_prefix(scheme.size());
      return address.substr(0, address.find('/'));
    }
  }
  return std::nullopt;
}

// The lists write "е" for "ё" (Федор, Королев), and so may anyone who adds to them.
std::string WithoutYo(std::string_view utf8) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kYo = {{{"ё", "е"}, {"Ё", "Е"}}};
  std::string out(utf8);
  for (const auto& [yo, ye] : kYo) {
    for (std::size_t at = out.find(yo); at != std::string::npos; at = out.find(yo, at)) {
      out.replace(at, yo.size(), ye);
    }
  }
  return out;
}

std::set<std::string> EntriesWithoutYo(std::string_view path) {
  std::set<std::string> entries;
  for (const std::string& line : EmbeddedLines(path)) entries.insert(WithoutYo(ToUtf8(line)));
  return entries;
}

std::vector<std::string> SplitFields(const std::string& row) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t bar = row.find('|'); bar != std::string::npos; bar = row.find('|', start)) {
    fields.push_back(row.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(row.substr(start));
  return fields;
}

// A line lost to a stray empty line, a CR or a text outside the code page would show on screen as a
// blank or "?" entry; a repeat makes one entry come up twice as often as the rest.
TEST(ComputerLists, EveryListIsBuiltInWithItsSizeAndDistinctTrimmedEntries) {
  for (const ListShape& list : kLists) {
    SCOPED_TRACE(std::string(list.path));
    const auto raw = RawFile(list.path);
    ASSERT_TRUE(raw.has_value()) << "not compiled in";
    EXPECT_FALSE(raw->starts_with("\xEF\xBB\xBF")) << "byte-order mark";
    EXPECT_EQ(raw->find('\r'), std::string_view::npos) << "CR line end";
    EXPECT_TRUE(ToCp1251Exact(*raw).has_value()) << "text outside code page 1251";

    const std::vector<std::string> lines = EmbeddedLines(list.path);
    EXPECT_EQ(lines.size(), list.entries);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + ToUtf8(line));
      ASSERT_FALSE(line.empty()) << "empty line";
      EXPECT_FALSE(IsBlank(line.front())) << "blank at the start";
      EXPECT_FALSE(IsBlank(line.back())) << "blank at the end";
      EXPECT_TRUE(seen.insert(line).second) << "repeated entry";
    }
  }
}

TEST(ComputerLists, MailDomainsAndWebAddressesCannotReachRealSites) {
  for (const std::string& domain : EmbeddedLines("lists/email2.txt")) {
    EXPECT_TRUE(IsReservedHost(domain)) << "mail domain: " << ToUtf8(domain);
  }
  std::vector<std::string> addresses = EmbeddedLines("lists/links.txt");
  for (const std::string& row : EmbeddedLines("lists/sitepages.txt")) addresses.push_back(SplitFields(row).front());
  for (const std::string& address : addresses) {
    SCOPED_TRACE(ToUtf8(address));
    const auto host = HostOf(address);
    ASSERT_TRUE(host.has_value()) << "not an http address";
    EXPECT_TRUE(IsReservedHost(*host)) << "host " << *host;
  }
}

// The check itself must refuse the near misses a careless edit would bring in.
TEST(ComputerLists, ReservedHostCheckRefusesRealLookingAddresses) {
  struct Case {
    std::string_view address;
    bool reserved;
  };
  constexpr std::array<Case, 10> kCases = {{
      {"http://www.site.example", true},
      {"https://site.test/a/b", true},
      {"http://www.site.example.com", false},
      {"http://site.example@real.com/", false},
      {"http://site.example:8080/", false},
      {"http://www.site.invalid", false},
      {"http://.example", false},
      {"http://example", false},
      {"ftp://site.example", false},
      {"www.site.example", false},
  }};
  for (const Case& c : kCases) {
    const auto host = HostOf(c.address);
    EXPECT_EQ(host.has_value() && IsReservedHost(*host), c.reserved) << c.address;
  }
}

// The sender of a letter is a random first name beside a random surname of the same gender.
TEST(ComputerLists, NoSenderNameSpellsOutAWellKnownPerson) {
  const std::set<std::string> manNames = EntriesWithoutYo("lists/ManNames.txt");
  const std::set<std::string> womanNames = EntriesWithoutYo("lists/WomanNames.txt");
  const std::set<std::string> manSurnames = EntriesWithoutYo("lists/ManSurnames.txt");
  const std::set<std::string> womanSurnames = EntriesWithoutYo("lists/WomanSurnames.txt");
  for (const Person& person : kWellKnownPeople) {
    const std::set<std::string>& names = person.woman ? womanNames : manNames;
    const std::set<std::string>& surnames = person.woman ? womanSurnames : manSurnames;
    EXPECT_FALSE(names.contains(WithoutYo(person.name)) && surnames.contains(WithoutYo(person.surname)))
        << person.name << ' ' << person.surname;
  }
}

// The mailbox is glued to "@" and a domain on screen, so it must read as a plain mail login.
TEST(ComputerLists, MailboxNamesUseOnlyLowerCaseLatinDigitsDotsUnderscoresAndHyphens) {
  const auto isAlnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  const auto isMailboxChar = [&](char c) { return isAlnum(c) || c == '.' || c == '_' || c == '-'; };
  for (const std::string& mailbox : EmbeddedLines("lists/email1.txt")) {
    SCOPED_TRACE(ToUtf8(mailbox));
    ASSERT_FALSE(mailbox.empty());
    EXPECT_TRUE(std::all_of(mailbox.begin(), mailbox.end(), isMailboxChar));
    EXPECT_TRUE(isAlnum(mailbox.front()) && isAlnum(mailbox.back())) << "separator at an end";
    EXPECT_EQ(mailbox.find(".."), std::string::npos);
  }
}

// A row with a "|" too many or too few would put a title where the address belongs.
TEST(ComputerLists, SitePagesAreOneSiteOfThreeFieldRowsWithOneEmptyDescription) {
  const std::vector<std::string> rows = EmbeddedLines("lists/sitepages.txt");
  std::set<std::string> hosts;
  int emptyDescriptions = 0;
  for (const std::string& row : rows) {
    SCOPED_TRACE(ToUtf8(row));
    const std::vector<std::string> fields = SplitFields(row);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_FALSE(fields[0].empty()) << "no address";
    EXPECT_FALSE(fields[1].empty()) << "no title";
    if (fields[2].empty()) ++emptyDescriptions;
    if (const auto host = HostOf(fields[0])) hosts.emplace(*host);
  }
  EXPECT_EQ(emptyDescriptions, 1);
  EXPECT_EQ(hosts.size(), 1u) << "pages of more than one site";
}

}  // namespace
}  // namespace tav
