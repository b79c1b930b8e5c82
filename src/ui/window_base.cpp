// What the secondary windows share: how they reach the model, list editors and picture views.
#include "ui/window_base.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "app/model.h"
#include "text/cp1251.h"
#include "ui/picture_store.h"

namespace tav {

void WindowContext::perform(const Operation& operation) {
  if (!alive) return;
  if (modalDepth > 0 || !runner) {
    operation(m);
    notify();
  } else {
    runner(operation);
  }
}

void WindowContext::apply(const Operation& operation) {
  if (!alive) return;
  operation(m);
  notify();
}

void WindowContext::notify() const {
  if (alive && changed) changed();
}

TaviolaWindow::TaviolaWindow(WindowContext& context, QWidget* parent, const char* className,
                             const QString& caption)
    : QDialog(parent), context_(context) {
  setObjectName(QString::fromLatin1(className));
  setWindowTitle(caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

ModalClose TaviolaWindow::runModal() {
  reload();
  focusFirstControl();
  modal_ = true;
  ++context_.modalDepth;
  const int result = exec();
  --context_.modalDepth;
  modal_ = false;
  return result == QDialog::Accepted ? ModalClose::Ok : ModalClose::CloseBox;
}

void TaviolaWindow::showNonModal() {
  reload();
  if (!isVisible()) focusFirstControl();
  show();
  raise();
  activateWindow();
}

// Each showing starts at the top, not where the keyboard was when the window last closed. Of a
// set of radio buttons the chosen one takes the focus, as Tab would give it.
void TaviolaWindow::focusFirstControl() {
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
    if (!w->isVisibleTo(this) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (auto* radio = qobject_cast<QAbstractButton*>(w); radio != nullptr && radio->group() != nullptr &&
                                                           radio->group()->checkedButton() != nullptr) {
      w = radio->group()->checkedButton();
    }
    w->setFocus(Qt::TabFocusReason);
    return;
  }
}

QString Screen(const std::string& cp1251) { return QString::fromStdString(ToUtf8(cp1251)); }

std::string Kept(const QString& text) { return ToCp1251(text.toStdString()); }

namespace {

QString Joined(const std::vector<std::string>& lines) {
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) text << Screen(line);
  return text.join(QLatin1Char('\n'));
}

}  // namespace

ListMemo::ListMemo(Getter get, Setter set, QWidget* parent)
    : QPlainTextEdit(parent), get_(std::move(get)), set_(std::move(set)) {
  setReadOnly(!set_);
  // A phrase never holds a tab: Tab goes on to the next control, as everywhere else.
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { written(); });
}

void ListMemo::reload() {
  const std::vector<std::string>& now = get_();
  if (now == shown_) return;
  loading_ = true;
  // The protocol and taught phrases grow at the end: append rather than reset the view. A single
  // empty line cannot be told from an empty text, so it is redrawn whole.
  const bool grown = now.size() > shown_.size() && !(shown_.size() == 1 && shown_[0].empty()) &&
                     !shown_.empty() && std::equal(shown_.begin(), shown_.end(), now.begin());
  if (grown) {
    const std::vector<std::string> tail(now.begin() + static_cast<std::ptrdiff_t>(shown_.size()),
                                        now.end());
    appendPlainText(Joined(tail));
  } else {
    setPlainText(Joined(now));
  }
  shown_ = now;
  loading_ = false;
}

void ListMemo::written() {
  if (loading_ || !set_) return;
  const QString text = toPlainText();
  std::vector<std::string> lines;
  if (!text.isEmpty()) {
    const QStringList parts = text.split(QLatin1Char('\n'));
    lines.reserve(static_cast<std::size_t>(parts.size()));
    for (const QString& part : parts) lines.push_back(Kept(part));
  }
  shown_ = lines;
  set_(std::move(lines));
}

PictureView::PictureView(QSize size, QWidget* parent) : QWidget(parent), size_(size) {
  setFixedSize(size);
}

void PictureView::setPicture(const Picture& picture) {
  if (picture == picture_ && cacheRatio_ != 0) return;
  picture_ = picture;
  cacheRatio_ = 0;
  update();
}

void PictureView::setSwatch(const QColor& background) {
  swatch_ = true;
  background_ = background;
  update();
}

void PictureView::setCrop(QSize whole) {
  whole_ = whole;
  cacheRatio_ = 0;
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (cacheRatio_ != ratio) {
    // A picture that was never drawn is simply absent, not asked for.
    Picture shown = picture_;
    if (!BuiltinExists(shown.builtin)) shown.builtin.clear();
    cache_ = {};
    if (!shown.builtin.empty() || !shown.file.empty()) {
      if (whole_.isEmpty()) {
        cache_ = PictureOf(shown, size_, ratio);
      } else {
        const QPixmap whole = PictureOf(shown, whole_, ratio);
        cache_ = whole.copy(QRect(QPoint(0, 0), size_ * ratio));
        cache_.setDevicePixelRatio(ratio);
      }
    }
    cacheRatio_ = ratio;
  }
  QPainter painter(this);
  if (swatch_) painter.fillRect(rect(), background_);
  if (!cache_.isNull()) painter.drawPixmap(0, 0, cache_);
  if (swatch_) {
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  } else if (cache_.isNull()) {
    // No picture: a faint outline keeps the place visible.
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// A picture takes its own clicks: a release on it is not a release on the frame around it.
void PictureView::mousePressEvent(QMouseEvent* event) { event->accept(); }
void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
    onClick();
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
}

bool BuiltinExists(const std::string& name) {
  static QHash<QString, bool> known;
  const QString key = QString::fromStdString(name);
  auto it = known.find(key);
  if (it == known.end()) {
    it = known.insert(key, !name.empty() && QFile::exists(QStringLiteral(":/pictures/") + key +
                                                          QStringLiteral(".svg")));
  }
  return it.value();
}

QSize DesignSize(const QString& name) {
  static QHash<QString, QSize> sizes;
  auto it = sizes.find(name);
  if (it == sizes.end()) {
    const QString path = QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
    QSize design;
    if (BuiltinExists(name.toStdString())) {
      const QSvgRenderer renderer(path);
      if (renderer.isValid()) design = renderer.defaultSize();
    }
    it = sizes.insert(name, design);
  }
  return it.value();
}

QSize FittedDesignSize(const QString& name, QSize box) {
  const QSize design = DesignSize(name);
  if (design.isEmpty()) return box;
  if (design.width() <= box.width() && design.height() <= box.height()) return design;
  return design.scaled(box, Qt::KeepAspectRatio);
}

}  // namespace tav
