#include "SkinForm.h"

#include "KeyColour.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace Toolkit {
namespace {

// Ends a window manager's move that was asked for on a press but began only after
// the button was up: the manager would drag the window along until the next click.
void CancelSystemMove([[maybe_unused]] QWindow* handle, [[maybe_unused]] QPoint global) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !handle)
        return;
    xcb_connection_t* connection = x11->connection();
    static const char name[] = "_NET_WM_MOVERESIZE";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(handle->winId());
    message.type = atom->atom;
    std::free(atom);
    message.data.data32[0] = uint32_t(global.x());
    message.data.data32[1] = uint32_t(global.y());
    message.data.data32[2] = 11; // _NET_WM_MOVERESIZE_CANCEL
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = 1; // sent by an application
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
#endif
}

#if QT_CONFIG(xcb)
xcb_atom_t Atom(xcb_connection_t* connection, const QByteArray& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Whether the window manager lists the atom among what it supports.
bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
    static const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr);
    if (!reply)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = reply->format == 32 ? xcb_get_property_value_length(reply) / 4 : 0;
    const bool found = std::find(atoms, atoms + count, atom) != atoms + count;
    std::free(reply);
    return found;
}
#endif

// Asks the window manager to move the window from the press at global. Qt's
// startSystemMove() names the pointer's last known place instead: on a busy machine
// that is where the pointer had got to by the time the press was answered, and the
// window then trails the pointer by the distance it had already gone.
bool StartSystemMoveFrom(QWindow* handle, QPointF global) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers for X11 too, without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection && handle) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        static const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
        if (!Supported(connection, screen->root, moveResize))
            return false;
        // Qt scales positions about the screen's top left corner.
        const QPointF origin =
            handle->screen() ? handle->screen()->geometry().topLeft() : QPointF();
        const QPoint native = (origin + (global - origin) * handle->devicePixelRatio()).toPoint();
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(handle->winId());
        message.type = moveResize;
        message.data.data32[0] = uint32_t(native.x());
        message.data.data32[1] = uint32_t(native.y());
        message.data.data32[2] = 8; // _NET_WM_MOVERESIZE_MOVE
        message.data.data32[3] = XCB_BUTTON_INDEX_1;
        message.data.data32[4] = 1; // sent by an application
        // The press's own grab would keep the pointer from the window manager.
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        xcb_send_event(connection, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
        return true;
    }
#endif
    return handle && handle->startSystemMove();
}

} // namespace

bool TCoolForm::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if QT_CONFIG(xcb)
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    QWidget* own = window();
    const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (!own->internalWinId() || client->window != xcb_window_t(own->internalWinId()))
        return false;
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || modal == own->windowHandle())
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    static const xcb_atom_t protocols = Atom(x11->connection(), "WM_PROTOCOLS");
    static const xcb_atom_t deleteWindow = Atom(x11->connection(), "WM_DELETE_WINDOW");
    if (client->type != protocols || client->data.data32[0] != deleteWindow)
        return false;
    // Qt drops a close request for a window that a modal dialog blocks; it is
    // still the system's close command.
    QMetaObject::invokeMethod(own, &QWidget::close, Qt::QueuedConnection);
    return true;
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
#endif
}

TCoolForm::TCoolForm(QWidget* window) : QWidget(window) {
    setFocusPolicy(Qt::NoFocus);
    if (!window->windowFlags().testFlag(Qt::FramelessWindowHint))
        window->setWindowFlag(Qt::FramelessWindowHint);
    // Compositors (every Wayland one, and X11 ones) cut a window by its alpha, not by
    // a mask; before the native window exists, so that it gets an alpha channel.
    window->setAttribute(Qt::WA_TranslucentBackground);
    // The system's close command where no window manager turns it into a close request.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window);
    connect(closeKey, &QShortcut::activated, window, &QWidget::close);
    QCoreApplication::instance()->installNativeEventFilter(this);
    move(0, 0);
    lower();
}

void TCoolForm::SetPicture(const QImage& picture) {
    FPicture = picture;
    FDrawnRatio = devicePixelRatioF();
    FDrawn = Drawn();
    resize(picture.size());
    update();
}

void TCoolForm::SetPictureSource(QSize size, std::function<QImage()> load) {
    FLoad = std::move(load);
    FPicture = {};
    FDrawn = {};
    resize(size);
    if (isVisible())
        SetPicture(FLoad());
}

void TCoolForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FLoad && FPicture.isNull())
        SetPicture(FLoad());
    // Some platforms drop a mask set before the window's surface exists.
    if (QWindow* handle = window()->windowHandle(); handle && !FShape.isEmpty())
        handle->setMask(FShape);
    ApplyDeviceShape();
}

bool TCoolForm::event(QEvent* event) {
    // A screen of another density: the skin and the outline follow it.
    if (event->type() == QEvent::ScreenChangeInternal && !FPicture.isNull()) {
        SetPicture(FPicture);
        ApplyDeviceShape();
    }
    return QWidget::event(event);
}

void TCoolForm::ApplyDeviceShape() {
    const QString sharp = FPicture.text(SharpShapeKey);
    if (devicePixelRatioF() == 1 || sharp.isEmpty() || FShape.isEmpty())
        return;
    QFile file(sharp);
    if (file.open(QIODevice::ReadOnly))
        SetDeviceShape(window(), LoadShape(file.readAll()), 2);
}

void TCoolForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (FLoad) {
        FPicture = {};
        FDrawn = {};
    }
}

void TCoolForm::SetMask2(const QByteArray& stored) {
    FMask2 = stored;
    FShape = RegionOf(LoadShape(stored));
    if (FShape.isEmpty())
        window()->clearMask();
    else
        window()->setMask(FShape);
    if (!FPicture.isNull())
        FDrawn = Drawn();
    if (isVisible())
        ApplyDeviceShape();
    update();
}

QPixmap TCoolForm::Drawn() const {
    // On a scaled screen the sharp copy leaves out its own key colour: the outline in
    // device pixels, where a clip would follow the logical one.
    const qreal ratio = devicePixelRatioF();
    return PicturePixmap(FPicture, ratio != 1 && !FShape.isEmpty(), ratio);
}

void TCoolForm::paintEvent(QPaintEvent* event) {
    if (FDrawnRatio != devicePixelRatioF() && !FPicture.isNull()) {
        FDrawnRatio = devicePixelRatioF();
        FDrawn = Drawn();
    }
    QPainter painter(this);
    // Replaces what lies in the backing store, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (FShape.isEmpty()) {
        DrawPicture(painter, QPointF(0, 0), FPicture, FDrawn);
        return;
    }
    painter.fillRect(event->rect(), Qt::transparent);
    if (FDrawn.devicePixelRatio() == 1)
        painter.setClipRegion(FShape.translated(-pos()));
    DrawPicture(painter, QPointF(0, 0), FPicture, FDrawn);
}

void TCoolForm::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || FMoving)
        return;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    FSystemMove = StartSystemMoveFrom(window()->windowHandle(), event->globalPosition());
    if (FSystemMove)
        return;
    FMoving = true;
    FPressAt = event->globalPosition().toPoint();
    FWindowAt = window()->pos();
}

void TCoolForm::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (FMoving)
        window()->move(FWindowAt + event->globalPosition().toPoint() - FPressAt);
}

void TCoolForm::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    FMoving = false;
    // Once the window manager moves the window, the release goes to it, not here.
    if (FSystemMove) {
        FSystemMove = false;
        CancelSystemMove(window()->windowHandle(), event->globalPosition().toPoint());
    }
}

} // namespace Toolkit
