/*
 * Lays out exclusive radio buttons in columns and shows an in-memory image as a widget. The radio
 * group uses each button's position in its list as its button-group id, so selection, captions and
 * clicks share one index. Its geometry is recomputed on construction and on every resize. The
 * image widget replaces its image when its size changes, then signals so that the content can be
 * drawn again.
 */
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace fremoa {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns < 1 ? 1 : columns) {
  group_.setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_.addButton(button, i);
    buttons_.push_back(button);
  }
  // idClicked follows clicks, not setChecked, so SetItemIndex stays silent while ClickItem emits.
  connect(&group_, &QButtonGroup::idClicked, this, [this](int) { emit clicked(); });
  PlaceButtons();
}

// With no button checked, checkedId gives -1, the value SetItemIndex takes to clear.
int TRadioGroup::ItemIndex() const { return group_.checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < Count()) {
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
    return;
  }
  // An exclusive group does not let its last button go; lift that for a moment.
  group_.setExclusive(false);
  for (QRadioButton* b : buttons_) b->setChecked(false);
  group_.setExclusive(true);
}

QString TRadioGroup::ItemCaption(int index) const {
  if (index < 0 || index >= Count()) return QString();
  return buttons_[static_cast<std::size_t>(index)]->text();
}

void TRadioGroup::ClickItem(int index) {
  if (index < 0 || index >= Count()) return;
  buttons_[static_cast<std::size_t>(index)]->click();
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  PlaceButtons();
}

// Items fill the columns top to bottom, each column as wide as the others, the rows
// spread evenly over the area below the caption.
void TRadioGroup::PlaceButtons() {
  if (buttons_.empty()) return;
  const int count = Count();
  // Rounds up so that no item lacks a cell: 5 items in 2 columns give 3 rows, and item 4 lands in
  // column 1, row 1.
  const int rows = (count + columns_ - 1) / columns_;
  const int top = QFontMetrics(font()).height() + 2;
  const int left = 8;
  const int innerWidth = width() - left - 4;
  const int innerHeight = height() - top - 4;
  const int colWidth = innerWidth / columns_;
  const int rowHeight = rows > 0 ? innerHeight / rows : innerHeight;
  for (int i = 0; i < count; ++i) {
    const int col = i / rows;
    const int row = i % rows;
    const int h = QFontMetrics(font()).height() + 4;
    const int y = top + row * rowHeight + (rowHeight - h) / 2;
    buttons_[static_cast<std::size_t>(i)]->setGeometry(left + col * colWidth, y, colWidth, h);
  }
}

TImage::TImage(int width, int height, QWidget* parent)
    : QWidget(parent), picture_(width, height, QImage::Format_RGB32) {
  picture_.fill(Qt::white);
  setMinimumSize(width, height);
  resize(width, height);
}

void TImage::resizeEvent(QResizeEvent*) {
  // An unchanged size keeps the drawn content, since replacing the image would blank it.
  if (picture_.size() == size()) return;
  picture_ = QImage(size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  emit resized();
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

}  // namespace fremoa
