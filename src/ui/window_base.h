// What the secondary windows share: how they reach the model, list editors and picture views.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "appearance/wardrobe.h"

namespace tav {

struct Model;

// How a window changes the model. Operations that open dialogs of their own go through the main
// window's runner, so that no timer tick cuts them in two; inside a modal window an operation is
// already part of the one that opened it and runs directly.
struct WindowContext {
  using Operation = std::function<void(Model&)>;

  explicit WindowContext(Model& model) : m(model) {}

  Model& m;
  std::function<void(const Operation&)> runner;
  // Everything that shows the model should look again (the room behind a modal window).
  std::function<void()> changed;
  int modalDepth = 0;
  // Cleared while the windows are being torn down: late focus and close events change nothing.
  bool alive = true;

  void perform(const Operation& operation);
  // A small change that opens nothing: made at once, then shown.
  void apply(const Operation& operation);
  void notify() const;
};

// The base of every secondary window: a caption, a way to re-read the model, and the two ways of
// being shown.
class TaviolaWindow : public QDialog {
 public:
  TaviolaWindow(WindowContext& context, QWidget* parent, const char* className, const QString& caption);

  // Re-reads the model into the controls.
  virtual void reload() {}
  // Shown modally: an explicit "OK" accepts; the close box (and Escape) do not.
  ModalClose runModal();
  void showNonModal();
  bool runningModal() const { return modal_; }

 protected:
  void focusFirstControl();
  Model& m() const { return context_.m; }
  WindowContext& context_;

 private:
  bool modal_ = false;
};

// A multi-line text box that is a list of the model: one phrase per line, written back on every
// change. Without a setter it is read-only. Empty phrases are lines of their own; an empty text is
// an empty list.
class ListMemo : public QPlainTextEdit {
 public:
  using Getter = std::function<const std::vector<std::string>&()>;
  using Setter = std::function<void(std::vector<std::string>)>;

  ListMemo(Getter get, Setter set, QWidget* parent);

  // Shows the model's list when it differs from what is shown; lines added at the end are
  // appended, so the view keeps its place.
  void reload();

 private:
  void written();

  Getter get_;
  Setter set_;
  std::vector<std::string> shown_;
  bool loading_ = false;
};

// A picture of the model at its design size, drawn for the screen's pixel ratio.
class PictureView : public QWidget {
 public:
  PictureView(QSize size, QWidget* parent);

  void setPicture(const Picture& picture);
  const Picture& picture() const { return picture_; }
  // A swatch: the picture over a background colour, inside a thin frame.
  void setSwatch(const QColor& background);
  // Shows the top-left corner of the picture drawn at `whole`, so a pattern keeps its true scale.
  void setCrop(QSize whole);
  std::function<void()> onClick;
  std::function<void()> onDoubleClick;

  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QSize size_;
  QSize whole_;
  bool swatch_ = false;
  QColor background_;
  Picture picture_;
  QPixmap cache_;
  qreal cacheRatio_ = 0;
};

// Whether the program carries a built-in picture of this name.
bool BuiltinExists(const std::string& name);
// The size a built-in picture was drawn at; empty when there is no such picture.
QSize DesignSize(const QString& name);
// The size a built-in picture was drawn at, shrunk to fit `box` with its proportions kept;
// `box` itself when there is no such picture.
QSize FittedDesignSize(const QString& name, QSize box);

// Code page 1251 to the screen and back.
QString Screen(const std::string& cp1251);
std::string Kept(const QString& text);

}  // namespace tav
