// "Записка": the note she leaves on the table when she goes out.
#pragma once

#include "ui/window_parts.h"

namespace tav {

class Tzapiska : public TaviolaWindow {
 public:
  Tzapiska(WindowContext& context, QWidget* parent);
  ~Tzapiska() override;

  void reload() override;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void noteRead();

  ListMemo* notetext_;
};

}  // namespace tav
