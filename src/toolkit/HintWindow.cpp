/*
 * Shows hints for controls once the pointer has rested on them. THintStyle filters the events of
 * each control given a hint: movement restarts FRest, whose timeout runs Show, and FShown later
 * takes the hint away. Show measures the text, chooses a place, grabs the screen beneath and hands
 * all this to THintWindow, which composes the picture once in FDrawn and merely copies it when
 * painting. FDone stops a hint that was shown or cancelled from returning until the pointer leaves
 * the control or enters another.
 */
#include "HintWindow.h"

#include "Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

namespace Toolkit {
namespace {

constexpr int ShadowDepth = 4;
constexpr int TextInset = 5;
const char HintProperty[] = "tumbalo_hint";

QFont HintFont() {
    return ResolvedFont(QStringLiteral("MS Sans Serif"), 11);
}

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The height of 1 << 20 leaves the text free to wrap onto as many lines as it needs; the width is
// kept at 1 or more.
QRect TextExtent(const QString& text, int wrapWidth) {
    return QFontMetrics(HintFont())
        .boundingRect(QRect(0, 0, std::max(1, wrapWidth), 1 << 20), TextFlags, text);
}

// The outline of the body on its first and last rows and columns: quarter-ellipses of
// 16 x 16. Stroked through pixel centres, so each edge covers exactly one pixel.
void DrawOutline(QPainter& painter, const QRect& body) {
    painter.drawRoundedRect(QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// A region and not a bounding rectangle, so gaps beside screens of unequal size do not count as
// desktop.
QRegion ScreensRegion() {
    QRegion desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop += screen->geometry();
    return desktop;
}

QPixmap GrabBeneath(const QRect& place) {
    QScreen* screen = QGuiApplication::screenAt(place.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // grabWindow with window 0 takes coordinates relative to the screen, while place is in desktop
    // coordinates.
    const QRect local = place.translated(-screen->geometry().topLeft());
    return screen->grabWindow(0, local.x(), local.y(), local.width(), local.height());
}

} // namespace

// Tries four places round the pointer in order and takes the first that lies wholly on the
// desktop. With the pointer at (100, 10) and a hint of 80 x 30, above right would start at y =
// -20, so below left at (18, 11) is taken. If none fits, the last one, above left, is returned
// although part of it is off the desktop.
QRect HintPlace(QPoint pointer, QSize size, const QRegion& desktop) {
    const int w = size.width(), h = size.height();
    const QPoint tops[4] = {
        {pointer.x() + 1, pointer.y() - h},     // above right: bottom row 1 above
        {pointer.x() - 2 - w, pointer.y() + 1}, // below left: right column 3 left
        {pointer.x() + 6, pointer.y() + 1},     // below right
        {pointer.x() - w, pointer.y() - h},     // above left: right column 1 left
    };
    QRect place;
    for (const QPoint& at : tops) {
        place = QRect(at, size);
        // Nothing may remain outside the region, so a hint may span two adjoining screens.
        if (QRegion(place).subtracted(desktop).isEmpty())
            break;
    }
    return place;
}

THintWindow::THintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Wayland lets no program read the screen: the compositor blends the hint instead.
    setAttribute(Qt::WA_TranslucentBackground,
                 QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The font comes with the first hint: made with the main window, the hint would
    // otherwise look it up before the first frame, waiting on the font list.
}

QColor THintWindow::FillColour() {
    return QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase);
}

QColor THintWindow::TextColour() {
    return QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipText);
}

QColor THintWindow::ShadowColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::Dark);
}

// The extra room holds the margins and the shadow: text of 100 x 13 gives a window of 112 x 21, of
// which the body is 108 x 17.
QSize THintWindow::SizeFor(const QString& text, int wrapWidth) const {
    return TextExtent(text, wrapWidth).size() + QSize(12, 8);
}

// Composes the hint from back to front: background, shadow, body, text. A null beneath means the
// screen could not be read; the background then stays transparent. The wrapWidth must be the one
// given to SizeFor, or the text wraps differently from the size reserved for it.
void THintWindow::ShowAt(const QString& text, const QRect& place, int wrapWidth,
                         const QPixmap& beneath) {
    FText = text;
    // The attribute is set by the first setFont, so this happens once.
    if (!testAttribute(Qt::WA_SetFont))
        setFont(HintFont());
    const QSize size = place.size();
    const bool seeThrough = beneath.isNull();
    FDrawn = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (seeThrough) {
        FDrawn.fill(Qt::transparent);
    } else {
        FDrawn = beneath.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A scaled screen gives more pixels than the hint has.
        if (FDrawn.size() != size)
            FDrawn = FDrawn.scaled(size);
        FDrawn.setDevicePixelRatio(1);
    }

    const QRect body(0, 0, size.width() - ShadowDepth, size.height() - ShadowDepth);
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        // The shadow is drawn apart from the picture, to serve as a stencil: only its alpha is
        // looked at below. The block ends the painter before the pixels are read.
        QPainter painter(&shadow);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        DrawOutline(painter, body.translated(ShadowDepth, ShadowDepth));
    }
    const QRgb mask = ShadowColour().rgb();
    for (int y = 0; y < size.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(shadow.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(FDrawn.scanLine(y));
        // Starting at y % 2 and stepping by 2 makes a chessboard: columns 0, 2, 4 on even rows, 1,
        // 3, 5 on odd ones. The pixels between keep the background, so the shadow looks half
        // transparent.
        for (int x = y % 2; x < size.width(); x += 2) {
            if (qAlpha(in[x]) == 0)
                continue;
            // The AND darkens what lies beneath: with a shadow colour of 808080, white becomes
            // 808080 and 404040 becomes black. The OR keeps the pixel opaque. With no background
            // to darken, the colour itself is written.
            out[x] = seeThrough ? mask : (out[x] & mask) | 0xFF000000;
        }
    }

    QPainter painter(&FDrawn);
    painter.setPen(Qt::black);
    painter.setBrush(FillColour());
    // Drawn after the shadow, the filled body covers it except along the right and bottom.
    DrawOutline(painter, body);
    painter.setFont(HintFont());
    painter.setPen(TextColour());
    const QRect extent = TextExtent(text, wrapWidth);
    painter.drawText(QRect(QPoint(TextInset, TextInset), extent.size()), TextFlags, text);
    painter.end();

    setGeometry(place);
    update();
    show();
}

void THintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source mode copies alpha as it is, so transparent pixels replace what the window held and
    // are not blended over it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, FDrawn);
}

THintStyle::THintStyle(QObject* parent)
    : QObject(parent), FWindow(std::make_unique<THintWindow>()), FRest(new QTimer(this)),
      FShown(new QTimer(this)) {
    Desktop = ScreensRegion;
    GrabScreen = GrabBeneath;
    // A coarse timer may end 5 % early.
    FRest->setTimerType(Qt::PreciseTimer);
    FShown->setTimerType(Qt::PreciseTimer);
    FRest->setSingleShot(true);
    FRest->setInterval(RestMs);
    FShown->setSingleShot(true);
    FShown->setInterval(ShowMs);
    connect(FRest, &QTimer::timeout, this, &THintStyle::Show);
    connect(FShown, &QTimer::timeout, this, &THintStyle::Cancel);
    // A window coming up over the control (a dialog, say) takes the hint away.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (QApplication::activeModalWidget())
            Cancel();
    });
}

THintStyle::~THintStyle() = default;

// The text lives in a dynamic property of the control, and an empty text means no hint. Clearing
// it stops the watching and hides a hint now showing for that control.
void THintStyle::SetHint(QWidget* control, const QString& text) {
    const bool had = !Hint(control).isEmpty();
    control->setProperty(HintProperty, text);
    if (text.isEmpty()) {
        control->removeEventFilter(this);
        if (FControl == control) {
            FControl = nullptr;
            Hide();
        }
        return;
    }
    // Already watched, so only the text changes; a hint on screen keeps its old text until shown
    // anew.
    if (had)
        return;
    control->installEventFilter(this);
    // The pointer must be seen resting, so every movement over the control is wanted.
    control->setMouseTracking(true);
    connect(control, &QObject::destroyed, this, [this, control] {
        if (FControl == control) {
            FControl = nullptr;
            Hide();
        }
    });
}

QString THintStyle::Hint(const QWidget* control) const {
    return control->property(HintProperty).toString();
}

QWidget* THintStyle::Showing() const {
    return FWindow->isVisible() ? FControl : nullptr;
}

// Follows the pointer over the watched controls. It returns false throughout, so the controls
// still receive their events.
bool THintStyle::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove: {
        const QPoint global = event->type() == QEvent::Enter
                                  ? static_cast<QEnterEvent*>(event)->globalPosition().toPoint()
                                  : static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // A move to another control drops the old hint or wait and allows a new hint.
        if (control != FControl) {
            Hide();
            FControl = control;
            FDone = false;
        }
        FPointer = global;
        // The pointer must rest: every movement starts the wait afresh.
        if (!FDone && !FWindow->isVisible())
            FRest->start();
        break;
    }
    case QEvent::Leave:
    case QEvent::Hide:
        if (control == FControl) {
            FControl = nullptr;
            FDone = false;
            Hide();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Cancel sets FDone, so movement after a click does not bring the hint back.
        if (control == FControl)
            Cancel();
        break;
    default:
        break;
    }
    return false;
}

void THintStyle::Show() {
    QWidget* control = FControl;
    // Things may have changed during the wait, so the control is checked again.
    if (!control || !control->isVisible() || Hint(control).isEmpty())
        return;
    const QWidget* modal = QApplication::activeModalWidget();
    // A control behind a modal dialog gets no hint, but those in the dialog itself do.
    if (modal && modal != control->window())
        return;
    const QString text = Hint(control);
    const QScreen* screen = QGuiApplication::screenAt(FPointer);
    if (!screen)
        screen = control->screen();
    // Text wraps at a quarter of the screen: 480 pixels on one 1920 wide.
    const int wrap = screen->geometry().width() / 4;
    const QRect place = HintPlace(FPointer, FWindow->SizeFor(text, wrap), Desktop());
    // Where a window cannot place itself (Wayland), the hint is placed against its owner.
    FWindow->winId();
    // winId() must come first: it creates the native window, and until then windowHandle() is
    // null.
    FWindow->windowHandle()->setTransientParent(control->window()->windowHandle());
    // The screen is grabbed before ShowAt shows the window, so the hint is not in its own
    // background.
    FWindow->ShowAt(text, place, wrap, GrabScreen(place));
    FDone = true;
    FShown->start();
}

// Stops both timers but leaves FControl and FDone alone, so the caller decides whether a hint may
// come again.
void THintStyle::Hide() {
    FRest->stop();
    FShown->stop();
    FWindow->hide();
}

void THintStyle::Cancel() {
    Hide();
    FDone = true;
}

} // namespace Toolkit
