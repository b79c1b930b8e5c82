// "Введите свое имя": the user's own name, as she calls him.
#pragma once

#include <QDialog>

class QLineEdit;

namespace tav {

struct Model;

class UserNameDialog : public QDialog {
 public:
  UserNameDialog(Model& model, QWidget* parent);

 private:
  void done(int result) override;

  Model& m_;
  QLineEdit* NewName_;  // the user's name as she calls him
};

}  // namespace tav
