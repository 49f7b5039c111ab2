// Shortcuts by the key's place: which US letter a key stands for under layouts that have
// no Latin letters, and that layouts with their own letters keep them.
#include "toolkit/KeyPlace.h"

#include <QTest>

namespace {

using TKey = std::pair<quint32, QList<quint32>>; // key code, its symbols by column

// Symbols named as X names them.
constexpr quint32 q = 'q', Q = 'Q', m = 'm', M = 'M', a = 'a', A = 'A', comma = ',', question = '?',
                  semicolon = ';', colon = ':', slash = '/', period = '.';
// In these X symbol codes the Cyrillic capital lies 0x20 above its small letter (0x6ca, 0x6ea),
// but the Greek capital 0x20 below (0x7ec, 0x7cc), so one case can't be worked out from the other
// by a fixed step.
constexpr quint32 Cyrillic_shorti = 0x6ca, Cyrillic_SHORTI = 0x6ea, Cyrillic_softsign = 0x6d8,
                  Cyrillic_SOFTSIGN = 0x6f8, Greek_mu = 0x7ec, Greek_MU = 0x7cc,
                  hebrew_tsadi = 0xcf6;

// Builds a flat table with one row of width symbols per key code, starting at code 8. With width
// 2, key 24 fills indexes (24 - 8) * 2 = 32 and 33. Codes must be 8 to 255, and a list longer than
// width would run into the next key's row.
Toolkit::TCoreKeymap Map(int width, const QList<TKey>& keys) {
    Toolkit::TCoreKeymap map;
    map.First = 8;
    map.Width = width;
    // Keys and columns a test doesn't name stay 0, meaning no symbol.
    map.Symbols.fill(0, qsizetype(256 - 8) * width);
    for (const auto& [code, symbols] : keys)
        for (int column = 0; column < int(symbols.size()); ++column)
            map.Symbols[qsizetype(code - 8) * width + column] = symbols[column];
    return map;
}

} // namespace

Q_DECLARE_METATYPE(Toolkit::TCoreKeymap)

class KeyPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void UsLetterAtPlace_data() {
        QTest::addColumn<Toolkit::TCoreKeymap>("map");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<int>("expected"); // 0: none

        // Keys 24 and 58 are Q and M on a US keyboard, 38 and 47 A and ; there.
        const auto ru = Map(2, {{24, {Cyrillic_shorti, Cyrillic_SHORTI}},
                                {58, {Cyrillic_softsign, Cyrillic_SOFTSIGN}}});
        // For a letter without a Qt::Key name, Qt gives the capital's Unicode value as the key:
        // 0x419 here, 0x42c and 0x39c below.
        QTest::newRow("Russian: Ctrl+Q's key") << ru << 0x419 << 24u << Cyrillic_shorti << int('Q');
        QTest::newRow("Russian: M's key") << ru << 0x42c << 58u << Cyrillic_softsign << int('M');
        const auto gr = Map(2, {{24, {semicolon, colon}}, {58, {Greek_mu, Greek_MU}}});
        QTest::newRow("Greek: Q's key types ;")
            << gr << int(Qt::Key_Semicolon) << 24u << semicolon << int('Q');
        QTest::newRow("Greek: M's key") << gr << 0x39c << 58u << Greek_mu << int('M');
        // The Latin capitals in the shifted column must not make this count as a Latin layout.
        const auto he = Map(2, {{24, {slash, Q}}, {58, {hebrew_tsadi, M}}});
        QTest::newRow("Hebrew: capitals only shifted")
            << he << int(Qt::Key_Slash) << 24u << slash << int('Q');
        // Columns 0 and 1 are the first layout, 2 and 3 the second. Only the keysym passed in
        // tells which one is active.
        const auto ruUs = Map(4, {{24, {Cyrillic_shorti, Cyrillic_SHORTI, q, Q}},
                                  {58, {Cyrillic_softsign, Cyrillic_SOFTSIGN, m, M}}});
        QTest::newRow("Russian and US, Russian active")
            << ruUs << 0x42c << 58u << Cyrillic_softsign << int('M');
        const auto usRu = Map(4, {{24, {q, Q, Cyrillic_shorti, Cyrillic_SHORTI}},
                                  {58, {m, M, Cyrillic_softsign, Cyrillic_SOFTSIGN}}});
        QTest::newRow("US and Russian, Russian active")
            << usRu << 0x42c << 58u << Cyrillic_softsign << int('M');
        QTest::newRow("US and Russian, US active") << usRu << int(Qt::Key_M) << 58u << m << 0;
        // French: A where US has Q, M where US has ;, a comma where US has M.
        const auto fr = Map(2, {{24, {a, A}}, {38, {q, Q}}, {47, {m, M}}, {58, {comma, question}}});
        QTest::newRow("French: the letter on Q's key") << fr << int(Qt::Key_A) << 24u << a << 0;
        // Key 58 types punctuation, like key 24 in Greek, but here M has its own place on key 47,
        // so no second M may appear.
        QTest::newRow("French: the comma on M's key")
            << fr << int(Qt::Key_Comma) << 58u << comma << 0;
        QTest::newRow("not a letter on a US keyboard")
            << ru << int(Qt::Key_Period) << 60u << period << 0;
        // This symbol is in the map, but in the row of key 58, not of key 24.
        QTest::newRow("a key the map does not hold")
            << ru << 0x419 << 24u << Cyrillic_SOFTSIGN << 0;
        QTest::newRow("no map") << Toolkit::TCoreKeymap() << 0x419 << 24u << Cyrillic_shorti << 0;
    }
    void UsLetterAtPlace() {
        QFETCH(Toolkit::TCoreKeymap, map);
        QFETCH(int, qtKey);
        QFETCH(quint32, code);
        QFETCH(quint32, keysym);
        QFETCH(int, expected);
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            const auto found = Toolkit::UsLetterAtPlace(qtKey, modifiers, code, keysym, map);
            // Moves on instead of returning, so the Ctrl pass is checked too.
            if (!expected) {
                QVERIFY(!found);
                continue;
            }
            // Leaves the test when there is no result, before the next line dereferences it.
            QVERIFY(found);
            QCOMPARE(*found, QKeyCombination(modifiers, Qt::Key(expected)));
        }
    }
};

// The keymap is passed in as data, so a core application without a display is enough.
QTEST_GUILESS_MAIN(KeyPlaceTest)
#include "tst_keyplace.moc"
