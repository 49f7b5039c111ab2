#pragma once

#include <QKeyCombination>
#include <QList>
#include <optional>

class QKeyEvent;

namespace Toolkit {

// The letter key of a US keyboard at the place of the pressed key, with the event's
// modifiers, when the keyboard's active layout cannot type that letter anywhere (a Russian,
// Greek or Hebrew layout): so Ctrl+Q and M work under any layout, as other programs'
// shortcuts do. None when the layout has the letter itself (its own key for it counts), for
// keys that are no letter on a US keyboard, and where the key's place is not known.
std::optional<QKeyCombination> UsLetterAtPlace(const QKeyEvent& key);

// A keyboard's core map: for each key code from First on, Width key symbols, two (plain and
// shifted) for each layout group.
struct TCoreKeymap {
    int First = 8;
    int Width = 0;
    QList<quint32> Symbols;
};
// The same for a key given by its Qt key, X key code and key symbol, on that map.
std::optional<QKeyCombination> UsLetterAtPlace(int qtKey, Qt::KeyboardModifiers modifiers,
                                               quint32 code, quint32 keysym,
                                               const TCoreKeymap& map);

} // namespace Toolkit
