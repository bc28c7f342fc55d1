#pragma once
// The picture viewer inside the "Attachments" window: one image at a time, fitted to the view or
// zoomed (100 %, the wheel, + and -), dragged about when it is larger than the view. Left and
// Right ask for the previous and the next picture, Escape for the way back to the grid.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

class AttachmentViewer : public QWidget {
    Q_OBJECT
public:
    explicit AttachmentViewer(QWidget* parent = nullptr);

    // Shows the image (fitted); `title` is the line drawn above it.
    void showImage(const QImage& image, const QString& title);
    const QImage& image() const { return image_; }
    QString title() const { return title_; }

    // Zoom: fitted to the view, or a factor of the image's own size (1.0 = 100 %).
    bool isFitted() const { return fitted_; }
    double zoom() const; // the factor shown, also when fitted
    void fit();
    void setZoom(double factor);

signals:
    void previousWanted();
    void nextWanted();
    void closeWanted();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QRect pictureArea() const;
    double fitZoom() const;
    void clampOffset();

    QImage image_;
    QString title_;
    bool fitted_ = true;
    double zoom_ = 1.0;
    QPoint offset_; // of the image's centre from the area's centre, in pixels
    QPoint dragFrom_;
};
