#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace Toolkit {

// A transparent text label with a one-pixel black shadow to the right and
// below. It sizes itself to its text: the widest line across, every line
// down, the shadow included. Its left edge stays put, or its right edge when
// it is right-aligned. Text is plain: never markup, never wrapped; CR LF
// starts a new line.
class TShadowLabel : public QWidget {
    Q_OBJECT
public:
    explicit TShadowLabel(QWidget* parent = nullptr);

    // The dialog label style: "Arial" bold 13 px, #F0FBFF, centred lines.
    void SetDialogStyle();
    // The number label style: the dialog style at 21 px in yellow.
    void SetNumberStyle();

    void SetCaption(const QString& caption);
    const QString& Caption() const { return FCaption; }
    // The lines the caption shows.
    QStringList Lines() const;

    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment Alignment() const { return FAlignment; }

    void SetColour(const QColor& colour);
    QColor Colour() const { return FColour; }

    // Letter height in pixels; keeps the family and weight.
    void SetPixelSize(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();

    QString FCaption;
    Qt::Alignment FAlignment = Qt::AlignHCenter;
    QColor FColour = QColor(240, 251, 255);
};

} // namespace Toolkit
