// Small controls of the main window: a radio group with an item index, and the picture
// that keeps its own 400 x 300 image into which the drawing bitmap is copied.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace fremoa {

// A framed group of radio buttons laid out in columns, one of them chosen.
// `clicked` is sent on every click of an item, also on the item already chosen.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int ItemIndex() const;
  // Chooses the item without sending `clicked`; -1 clears the choice.
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(buttons_.size()); }
  QString ItemCaption(int index) const;
  // Clicks the item as a user would (for keyboard use and for tests).
  void ClickItem(int index);

 signals:
  void clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceButtons();

  QButtonGroup group_;
  std::vector<QRadioButton*> buttons_;
  int columns_;
};

// The picture: shows its own image, 400 x 300 at first and as large as the widget when
// the window grows, into which the window copies a part of the drawing bitmap, stretched.
class TImage : public QWidget {
  Q_OBJECT
 public:
  TImage(int width, int height, QWidget* parent);

  QImage& Picture() { return picture_; }
  const QImage& Picture() const { return picture_; }

 signals:
  // The image has the new size of the widget and is blank until it is drawn again.
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace fremoa
