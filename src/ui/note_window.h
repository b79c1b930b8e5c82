// "Записка": the note she leaves on the table when she goes out.
#pragma once

#include "ui/window_base.h"

namespace tav {

class NoteWindow : public TaviolaWindow {
 public:
  NoteWindow(WindowContext& context, QWidget* parent);
  ~NoteWindow() override;

  void reload() override;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void noteRead();

  ListMemo* notetext_;  // the note's text
};

}  // namespace tav
