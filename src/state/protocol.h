// The protocol of what happened in her room: one line per event, appended, shown in its window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

struct HeroineState;

class Protocol {
 public:
  // A line as it stands, code page 1251.
  void append(std::string line) { lines_.push_back(std::move(line)); }
  // A line given in UTF-8, as the program's own texts are written.
  void appendUtf8(std::string_view utf8);
  // A line about her: her name, then a suffix (UTF-8) that begins with a blank.
  void aboutHer(const HeroineState& h, std::string_view utf8Suffix);

  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const std::string& operator[](std::size_t i) const { return lines_[i]; }
  const std::string& front() const { return lines_.front(); }
  const std::string& back() const { return lines_.back(); }
  bool operator==(const std::vector<std::string>& other) const { return lines_ == other; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace tav
