#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Toolkit {

// Where a hint of the given size goes for the pointer at `pointer`: above and right of
// it, else below and left, below and right, above and left; the first of these that
// lies wholly on the desktop, or the last when none does.
QRect HintPlace(QPoint pointer, QSize size, const QRegion& desktop);

// A hint: plain text in a rounded outline with a checkered shadow, drawn over a picture
// of what lay beneath it on the screen. It stays above every window and never takes the
// focus or the pointer.
class THintWindow : public QWidget {
    Q_OBJECT
public:
    THintWindow();

    // The window's size for a text wrapped at wrapWidth: the text's extent plus 12
    // across and 8 down.
    QSize SizeFor(const QString& text, int wrapWidth) const;
    // Draws the hint at its place on the screen over `beneath`, which must be of the
    // hint's size; a null picture leaves the outside of the outline transparent, for a
    // compositor to blend.
    void ShowAt(const QString& text, const QRect& place, int wrapWidth, const QPixmap& beneath);
    const QString& Text() const { return FText; }
    // What the window shows.
    const QImage& Drawn() const { return FDrawn; }

    static QColor FillColour();
    static QColor TextColour();
    // The colour the shadow masks what lay beneath with.
    static QColor ShadowColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FText;
    QImage FDrawn;
};

// The hint style of a window: controls given a hint show it once the pointer has rested
// 500 ms over them, for 2500 ms or until the pointer leaves them or presses. No hint
// shows while a modal window other than the control's own is open.
class THintStyle : public QObject {
    Q_OBJECT
public:
    static constexpr int RestMs = 500;
    static constexpr int ShowMs = 2500;

    explicit THintStyle(QObject* parent = nullptr);
    ~THintStyle() override;

    // Gives control a hint; an empty text takes it away.
    void SetHint(QWidget* control, const QString& text);
    QString Hint(const QWidget* control) const;

    // The hint window, hidden when no hint shows.
    THintWindow& Window() { return *FWindow; }
    // The control whose hint shows; null when none does.
    QWidget* Showing() const;
    void Cancel();

    // The desktop (every screen) and a picture of a part of it; replaced by tests.
    std::function<QRegion()> Desktop;
    std::function<QPixmap(const QRect&)> GrabScreen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show();
    void Hide();

    std::unique_ptr<THintWindow> FWindow;
    QTimer* FRest;
    QTimer* FShown;
    QWidget* FControl = nullptr; // the control under the pointer
    QPoint FPointer;             // global, at its last movement
    bool FDone = false;          // shown or cancelled: not again until the pointer leaves
};

} // namespace Toolkit
