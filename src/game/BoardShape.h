#pragma once

#include <QtGlobal>

// The board's shape: its rows and columns. Cards are numbered 1 to Count() row by row.
struct TBoardShape {
    int Rows = 6;
    int Columns = 8;

    constexpr int Count() const { return Rows * Columns; }
    // Each face lies on two cards; one pair is the unicorn.
    constexpr int Pairs() const { return Count() / 2; }
    // Zero-based row and column of card n.
    constexpr int RowOf(int n) const { return (n - 1) / Columns; }
    constexpr int ColumnOf(int n) const { return (n - 1) % Columns; }
    // The card at a zero-based row and column.
    constexpr int NumberAt(int row, int column) const { return row * Columns + column + 1; }
    // A board of whole pairs, no more than there are faces: the unicorn and 24 creatures,
    // one of which the unicorn replaces.
    constexpr bool Valid() const {
        return Rows > 0 && Columns > 0 && Count() % 2 == 0 && Pairs() <= 24;
    }

    friend constexpr bool operator==(const TBoardShape&, const TBoardShape&) = default;
};

// Six rows of eight: 24 pairs.
inline constexpr TBoardShape StandardBoard{6, 8};
