#include "KeyPlace.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace Toolkit {
namespace {

// The US letters by X key code: the Linux input codes plus 8, which X servers and Wayland
// compositors alike use.
char UsLetter(quint32 code) {
    static const struct {
        quint32 First;
        const char* Letters;
    } rows[] = {{24, "qwertyuiop"}, {38, "asdfghjkl"}, {52, "zxcvbnm"}};
    for (const auto& row : rows) {
        const quint32 length = quint32(std::strlen(row.Letters));
        if (code >= row.First && code < row.First + length)
            return row.Letters[code - row.First];
    }
    return 0;
}

// Whether the layout group that typed `keysym` at `code` types `letter` with a key of its
// own; also when that group cannot be told.
bool GroupHasLetter(quint32 code, quint32 keysym, char letter, const TCoreKeymap& map) {
    const qsizetype width = map.Width;
    if (width <= 0 || code < quint32(map.First))
        return true;
    const qsizetype row = qsizetype(code) - map.First;
    if ((row + 1) * width > map.Symbols.size())
        return true;
    qsizetype group = -1;
    for (qsizetype column = 0; column < width && group < 0; ++column)
        if (map.Symbols[row * width + column] == keysym)
            group = column / 2;
    if (group < 0)
        return true;
    // Only the plain letter counts: Hebrew keeps the capitals on its shifted keys.
    for (qsizetype key = 0; key < map.Symbols.size() / width; ++key)
        if (map.Symbols[key * width + group * 2] == quint32(letter))
            return true;
    return false;
}

// The X server's map as it is now; empty away from X.
TCoreKeymap CurrentKeymap() {
    TCoreKeymap map;
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return map;
    xcb_connection_t* connection = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, quint8(std::min(count, 255))),
        nullptr);
    if (!reply)
        return map;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
    map.First = setup->min_keycode;
    map.Width = reply->keysyms_per_keycode;
    map.Symbols = QList<quint32>(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(reply));
    std::free(reply);
#endif
    return map;
}

} // namespace

std::optional<QKeyCombination> UsLetterAtPlace(int qtKey, Qt::KeyboardModifiers modifiers,
                                               quint32 code, quint32 keysym,
                                               const TCoreKeymap& map) {
    // A layout that types Latin letters at this key matches by its own letters.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return {};
    const char letter = UsLetter(code);
    if (!letter || GroupHasLetter(code, keysym, letter, map))
        return {};
    return QKeyCombination(modifiers & ~Qt::KeypadModifier, Qt::Key(Qt::Key_A + (letter - 'a')));
}

std::optional<QKeyCombination> UsLetterAtPlace(const QKeyEvent& key) {
    if ((key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return UsLetterAtPlace(key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                           CurrentKeymap());
}

} // namespace Toolkit
