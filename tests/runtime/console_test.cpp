// The write rules of the 80 by 25 text screen: writes wrap past column 80, a
// write that ends in the last cell of row 25 does not scroll, a line end
// goes to column 1 of the next row and erases nothing.
#include <gtest/gtest.h>

#include "runtime/console.h"
#include "support/screen.h"

namespace {

using runtime::Console;

// Fills every row with its own letter in 7/0, A on row 1 to Y on row 25.
void Letters(Console& c) {
  for (int row = 1; row <= 25; ++row) {
    c.SetCursor(row, 1);
    c.Write(std::string(80, static_cast<char>('A' + row - 1)));
  }
}

void ExpectRowsUnchanged(const Console& c, int from, int to) {
  for (int row = from; row <= to; ++row)
    EXPECT_TRUE(screen::Holds(c, row, 1, std::string(80, static_cast<char>('A' + row - 1)), 7, 0))
        << row;
}

TEST(Console, TextModeIsBlankWhiteOnBlackWithTheCursorHome) {
  Console c;
  c.SetColours(14, 1);
  c.SetCursor(12, 40);
  c.Write("x");
  c.SetTextMode();
  for (int row = 1; row <= 25; ++row)
    EXPECT_TRUE(screen::Holds(c, row, 1, std::string(80, ' '), 7, 0)) << row;
  EXPECT_EQ(c.CursorRow(), 1);
  EXPECT_EQ(c.CursorColumn(), 1);
  EXPECT_EQ(c.GetColours(), (runtime::Colours{7, 0}));
}

TEST(Console, ClearBlanksInTheColoursInForce) {
  Console c;
  c.SetColours(0, 4);
  c.SetCursor(12, 40);
  c.Clear();
  EXPECT_TRUE(screen::Holds(c, 1, 1, std::string(80, ' '), 0, 4));
  EXPECT_TRUE(screen::Holds(c, 25, 1, std::string(80, ' '), 0, 4));
  EXPECT_EQ(c.CursorRow(), 1);
  EXPECT_EQ(c.CursorColumn(), 1);
}

TEST(Console, WriteEndingInTheLastCellOfTheScreenDoesNotScroll) {
  for (int column : {1, 71, 80}) {
    SCOPED_TRACE(column);
    Console c;
    Letters(c);
    c.SetColours(0, 7);
    c.SetCursor(25, column);
    c.Write(std::string(81 - column, '\xB2'));
    ExpectRowsUnchanged(c, 1, 24);
    EXPECT_TRUE(screen::Holds(c, 25, column, std::string(81 - column, '\xB2'), 0, 7));
    if (column > 1) {
      EXPECT_TRUE(screen::Holds(c, 25, 1, std::string(column - 1, 'Y'), 7, 0));
    }
    EXPECT_EQ(c.CursorRow(), 25);
  }
}

TEST(Console, WriteStaysInItsCellsAndLeavesTheCursorAfterIt) {
  Console c;
  Letters(c);
  c.SetCursor(3, 10);
  c.SetColours(20, 7);  // blinking red on white
  c.Write("xyz");
  EXPECT_TRUE(screen::Holds(c, 3, 1, std::string(9, 'C'), 7, 0));
  EXPECT_TRUE(screen::Holds(c, 3, 10, "xyz", 20, 7));
  EXPECT_TRUE(screen::Holds(c, 3, 13, std::string(68, 'C'), 7, 0));
  EXPECT_EQ(c.CursorRow(), 3);
  EXPECT_EQ(c.CursorColumn(), 13);
  c.Write("w");
  EXPECT_TRUE(screen::Holds(c, 3, 13, "w", 20, 7));
  ExpectRowsUnchanged(c, 4, 25);
}

TEST(Console, LineEndErasesNothing) {
  Console c;
  Letters(c);
  c.SetCursor(6, 5);
  c.SetColours(4, 0);
  c.WriteLine("ab");
  EXPECT_TRUE(screen::Holds(c, 6, 1, "FFFF", 7, 0));
  EXPECT_TRUE(screen::Holds(c, 6, 5, "ab", 4, 0));
  EXPECT_TRUE(screen::Holds(c, 6, 7, std::string(74, 'F'), 7, 0));
  EXPECT_EQ(c.CursorRow(), 7);
  EXPECT_EQ(c.CursorColumn(), 1);
  c.WriteLine("");  // an empty line only moves on
  EXPECT_EQ(c.CursorRow(), 8);
  EXPECT_EQ(c.CursorColumn(), 1);
  ExpectRowsUnchanged(c, 7, 25);
  ExpectRowsUnchanged(c, 1, 5);
}

TEST(Console, LineEndAfterAWriteThatFilledColumnEighty) {
  // The line end of a text that ends in column 80 goes to the next row, not
  // the one after it.
  Console c;
  Letters(c);
  c.SetCursor(10, 71);
  c.WriteLine(std::string(10, 'z'));
  EXPECT_TRUE(screen::Holds(c, 10, 71, std::string(10, 'z'), 7, 0));
  EXPECT_EQ(c.CursorRow(), 11);
  EXPECT_EQ(c.CursorColumn(), 1);
  ExpectRowsUnchanged(c, 11, 25);
}

TEST(Console, WriteWrapsPastColumnEighty) {
  Console c;
  Letters(c);
  c.SetCursor(3, 75);
  c.SetColours(15, 0);
  c.Write("ABCDEFGHIJ");
  EXPECT_TRUE(screen::Holds(c, 3, 75, "ABCDEF", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 4, 1, "GHIJ", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 4, 5, std::string(76, 'D'), 7, 0));
  EXPECT_EQ(c.CursorRow(), 4);
  EXPECT_EQ(c.CursorColumn(), 5);
  // A write that ended in column 80 goes on at column 1 of the next row.
  c.SetCursor(8, 80);
  c.Write("1");
  c.Write("2");
  EXPECT_TRUE(screen::Holds(c, 8, 80, "1", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 9, 1, "2", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 9, 2, std::string(79, 'I'), 7, 0));
}

TEST(Console, CursorAfterAWriteThatFilledColumnEightyIsWhereTheNextCharacterGoes) {
  Console c;
  Letters(c);
  c.SetCursor(8, 75);
  c.Write("123456");
  EXPECT_EQ(c.CursorRow(), 9);
  EXPECT_EQ(c.CursorColumn(), 1);
  // Put back there, the next write lands where it would have.
  c.SetCursor(c.CursorRow(), c.CursorColumn());
  c.Write("6");
  EXPECT_TRUE(screen::Holds(c, 8, 75, "123456", 7, 0));
  EXPECT_TRUE(screen::Holds(c, 9, 1, "6", 7, 0));
  // On the last row the cursor stays in its last cell: nothing scrolls.
  c.SetCursor(25, 79);
  c.Write("yz");
  EXPECT_EQ(c.CursorRow(), 25);
  EXPECT_EQ(c.CursorColumn(), 80);
  ExpectRowsUnchanged(c, 10, 24);
}

TEST(Console, CursorMoveAfterAFullRowWritesWhereItWasPut) {
  Console c;
  Letters(c);
  c.SetCursor(12, 1);
  c.Write(std::string(80, '-'));
  c.SetCursor(12, 80);
  c.Write("+");
  EXPECT_TRUE(screen::Holds(c, 12, 80, "+", 7, 0));
  ExpectRowsUnchanged(c, 13, 13);
}

TEST(Console, ColoursGiveBackThePairInForce) {
  Console c;
  c.SetColours(31, 0);
  EXPECT_EQ(c.GetColours(), (runtime::Colours{31, 0}));
  c.Write("*");
  EXPECT_TRUE(screen::Holds(c, 1, 1, "*", 31, 0));
  EXPECT_EQ(c.At(1, 1).attribute, 0x8F);  // blink bit, black, bright white
  c.SetColours(0, 7);
  c.Write(std::string(1, '\0'));
  EXPECT_EQ(c.At(1, 2).code, 0);
  EXPECT_EQ(c.At(1, 2).attribute, 0x70);
}

}  // namespace
