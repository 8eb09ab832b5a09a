/*
 * Runs the presenter against a model terminal: cells go in, the bytes that come out are fed to the
 * model, and the model's screen and cursor are compared with what was asked for. Where economy
 * matters, the exact bytes are compared too. The presenter sends only differences from what it
 * sent before, so its output has to reach the model in order, or the two drift apart. Later tests
 * cover centring, short terminals, notices, monochrome and 8-bit character sets.
 */
#include "terminal/presenter/screen_presenter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/vt_model.h"
#include "terminal/charset/charset.h"
#include "terminal/charset/cp437.h"

namespace zv::terminal {
namespace {

using test::VtModel;

constexpr int kDepth = 24;

// The picture is exactly as large as the terminal, so cell and terminal positions agree and no row
// is left out.
class PresenterTest : public ::testing::Test {
 protected:
  PresenterTest() : cells_(80 * kDepth * 2) {
    for (std::size_t i = 0; i < cells_.size(); i += 2) {
      cells_[i] = 0xB0;
      cells_[i + 1] = 0x1F;
    }
  }
  // Positions count from 1 and are not range-checked. Each cell is a character byte and then its
  // attribute: (10, 5) starts at (4 * 80 + 9) * 2 = 658.
  void Put(int x, int y, uint8_t ch, uint8_t attr) {
    cells_[((y - 1) * 80 + (x - 1)) * 2] = ch;
    cells_[((y - 1) * 80 + (x - 1)) * 2 + 1] = attr;
  }
  // Feeds the model as well as returning the bytes, so a test may ignore the result and still keep
  // both sides in step. The default cursor at (1, 1) is why several expected strings end by going
  // home.
  std::string Present(CursorView cursor = {{1, 1}, CursorShape::kUnderline}) {
    std::string bytes = presenter_.Present(cells_, cursor);
    vt_.Feed(bytes);
    return bytes;
  }
  // The model terminal shows exactly the cells, and nothing beyond them.
  void ExpectShown(int depth = kDepth) {
    for (int y = 1; y <= depth; ++y) {
      for (int x = 1; x <= 80; ++x) {
        const std::size_t i = std::size_t((y - 1) * 80 + (x - 1)) * 2;
        const uint8_t ch = cells_[i], attr = cells_[i + 1];
        test::VtCell shown;  // a blank in the default rendition
        if (!Invisible(attr, colours_)) {
          shown = {ch == 0 ? U' ' : Cp437ToUnicode(ch), PenFor(attr, colours_)};
        }
        // A failed ASSERT leaves only this helper, at the first wrong cell; the calling test
        // carries on.
        ASSERT_EQ(vt_.At(x, y), shown) << "cell " << x << "," << y;
      }
    }
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(vt_.Unknown().empty()) << vt_.Unknown().front();
  }

  // Must stay declared before presenter_, whose initialiser reads it.
  ColourDepth colours_ = ColourDepth::kSixteen;
  std::vector<uint8_t> cells_;
  ScreenPresenter presenter_{colours_, CursorCodes::kDecscusr, kDepth, 80, kDepth};
  VtModel vt_{80, kDepth};
};

TEST_F(PresenterTest, FirstPresentPaintsEverythingThenNothingIsResent) {
  Present();
  ExpectShown();
  EXPECT_EQ(Present(), "");
}

TEST_F(PresenterTest, CharacterTypedAtTheCursorCostsOnlyItsGlyph) {
  Present({{29, 8}, CursorShape::kUnderline});
  // The first typed character also has to switch the pen from 1Fh to 07h. The second finds both
  // pen and cursor in place, so only its glyph is left to send.
  Put(29, 8, '1', 0x07);
  Present({{30, 8}, CursorShape::kUnderline});
  Put(30, 8, '2', 0x07);
  EXPECT_EQ(Present({{31, 8}, CursorShape::kUnderline}), "2");
  Put(31, 8, 0x82, 0x07);
  // 82h is é, more than one byte in UTF-8, hence a limit on the size instead of an exact string.
  EXPECT_LE(Present({{32, 8}, CursorShape::kUnderline}).size(), 4u);
  ExpectShown();
  EXPECT_EQ(vt_.CursorX(), 32);
}

// A change below the cursor, in other colours, is sent before the cursor's
// row: the next key typed there needs no colours again.
TEST_F(PresenterTest, TheCursorsRowGoesLastSoItsPenStaysSet) {
  Present({{29, 8}, CursorShape::kUnderline});
  Put(29, 8, '1', 0x07);
  Put(10, 20, 'h', 0x4E);
  EXPECT_EQ(Present({{30, 8}, CursorShape::kUnderline}),
            "\x1b[20;10H\x1b[93;41mh\x1b[8;29H\x1b[37;40m1");
  Put(30, 8, '2', 0x07);
  EXPECT_EQ(Present({{31, 8}, CursorShape::kUnderline}), "2");
  ExpectShown();
}

TEST_F(PresenterTest, SgrOnlyWhereTheColoursChange) {
  Present();
  Put(10, 5, 'a', 0x4E);
  Put(11, 5, 'b', 0x4E);
  Put(12, 5, 'c', 0x1F);
  // The attribute's low digit is the foreground and its high digit the background, with red and
  // blue numbered the other way round in SGR: 4Eh gives 93;41 and 1Fh gives 97;44. The b shares
  // the pen of the a and costs one byte.
  EXPECT_EQ(Present(), "\x1b[5;10H\x1b[93;41mab\x1b[97;44mc\x1b[H");
  ExpectShown();
}

TEST_F(PresenterTest, ShortGapsAreRewrittenLongOnesSkipped) {
  Put(11, 5, 'x', 0x1F);
  Present();
  Put(10, 5, 'a', 0x1F);
  Put(12, 5, 'b', 0x1F);
  Put(40, 5, 'c', 0x1F);
  const std::string bytes = Present();
  // Sending the unchanged x again takes one byte, a move over it three. From column 13 to 40 the
  // move is far shorter than the cells between. All of this is in 1Fh, the pen left by the first
  // Present, so no SGR appears.
  EXPECT_EQ(bytes, "\x1b[5;10Haxb\x1b[40Gc\x1b[H");
  ExpectShown();
}

// Right over the "0" of "10": the cell sent again is shorter than a move.
TEST_F(PresenterTest, TheCursorIsPlacedByWritingACellAgainWhereShorter) {
  Put(11, 8, '0', 0x07);
  Present({{10, 8}, CursorShape::kUnderline});
  Put(10, 8, '1', 0x07);
  Present({{11, 8}, CursorShape::kUnderline});
  // After the 1 the cursor stands on column 11, and the pen is still 07h, the colour of the 0
  // there. Writing that 0 again reaches column 12 in one byte where a move takes three.
  EXPECT_EQ(Present({{12, 8}, CursorShape::kUnderline}), "0");
  EXPECT_EQ(Present({{11, 8}, CursorShape::kUnderline}), "\b");
  ExpectShown();
  EXPECT_EQ(vt_.CursorX(), 11);
}

TEST_F(PresenterTest, LastCellOfTheScreenIsFollowedByAnAbsoluteMove) {
  Present();
  // A terminal may hold back the wrap after its last column, so the cursor's place is uncertain
  // then and a relative move could go wrong. After the x the cursor is surely on column 2, and a
  // carriage return is enough.
  Put(80, kDepth, '#', 0x4E);
  Put(1, 1, 'x', 0x4E);
  // Row 1 holds the cursor, so it comes last.
  EXPECT_EQ(Present(), "\x1b[24;80H\x1b[93;41m#\x1b[Hx\r");
  ExpectShown();
}

TEST_F(PresenterTest, ControlCodesAndNulGoOutAsGlyphs) {
  for (int code = 0; code < 32; ++code) Put(code + 1, 3, uint8_t(code), 0x07);
  Put(33, 3, 0x7F, 0x07);
  Present();
  ExpectShown();
  // Column 14 holds code 13, which sent raw would be a carriage return.
  EXPECT_EQ(vt_.At(14, 3).glyph, U'♪');
  EXPECT_EQ(vt_.At(1, 3).glyph, U' ');
}

TEST_F(PresenterTest, CursorShapeAndVisibility) {
  Present({{5, 5}, CursorShape::kUnderline});
  EXPECT_EQ(vt_.LastShapeCode(), "\x1b[3 q");
  EXPECT_TRUE(vt_.CursorVisible());
  EXPECT_EQ(Present({{5, 5}, CursorShape::kBlock}), "\x1b[1 q");
  EXPECT_EQ(Present({{5, 5}, CursorShape::kHidden}), "\x1b[?25l");
  // The block shape was set before hiding and is not sent again. The move comes before the cursor
  // is shown.
  EXPECT_EQ(Present({{6, 5}, CursorShape::kBlock}), "\x1b[C\x1b[?25h");
  // Column 81 is off the screen, so the cursor is hidden, not clamped to the edge.
  EXPECT_EQ(Present({{81, 5}, CursorShape::kBlock}), "\x1b[?25l");
}

TEST(PresenterCursorCodes, LinuxConsoleAndPlainTerminals) {
  // Fills characters and attributes alike with 07h; only the attribute matters to these checks.
  std::vector<uint8_t> cells(80 * 24 * 2, 0x07);
  ScreenPresenter linux_console(ColourDepth::kEight, CursorCodes::kLinuxConsole, 24, 80, 24);
  // The first Present carries the whole picture too, so the cursor code is searched for; the next
  // one has nothing else to send.
  EXPECT_NE(linux_console.Present(cells, {{1, 1}, CursorShape::kBlock}).find("\x1b[?4c"),
            std::string::npos);
  EXPECT_EQ(linux_console.Present(cells, {{1, 1}, CursorShape::kUnderline}), "\x1b[?2c");
  ScreenPresenter plain(ColourDepth::kNone, CursorCodes::kNone, 24, 80, 24);
  plain.Present(cells, {{1, 1}, CursorShape::kBlock});
  EXPECT_EQ(plain.Present(cells, {{1, 1}, CursorShape::kUnderline}), "");
}

// The PC's 80 x 25 picture: a grey top row, the backdrop, a mark at the
// corners of row 5 and on row 24.
std::vector<uint8_t> FullPicture() {
  std::vector<uint8_t> cells(80 * kPictureRows * 2);
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = 0xB0;
    // The first 160 bytes are row 1: 80 cells of two bytes.
    cells[i + 1] = i < 160 ? 0x70 : 0x1F;
  }
  const auto put = [&cells](int x, int y, char ch) {
    cells[std::size_t((y - 1) * 80 + x - 1) * 2] = uint8_t(ch);
  };
  put(1, 5, 'A');
  put(80, 5, 'B');
  put(40, 24, 'S');
  return cells;
}

// Above 80 x 25 the picture is centred and the surround is blank in the
// backdrop's colours, never the terminal's default.
TEST(PresenterLayout, LargerTerminalCentresThePictureInTheBackdropsColour) {
  const std::vector<uint8_t> cells = FullPicture();
  ScreenPresenter wide(ColourDepth::kSixteen, CursorCodes::kDecscusr, kPictureRows, 120, 40);
  VtModel big(120, 40);
  big.Feed(wide.Present(cells, {{2, 5}, CursorShape::kUnderline}));
  // The picture is shifted by 20 columns and 7 rows: (1, 5) shows at (21, 12) and (40, 24) at (60,
  // 31).
  EXPECT_EQ(big.At(21, 12).glyph, U'A');
  EXPECT_EQ(big.At(100, 12).glyph, U'B');
  EXPECT_EQ(big.At(60, 31).glyph, U'S');
  EXPECT_EQ(big.At(21, 8).pen, PenFor(0x70, ColourDepth::kSixteen)) << "row 1 at row 8";
  const test::VtCell surround{U' ', PenFor(0x1F, ColourDepth::kSixteen)};
  // Columns 20 and 101 touch the picture's sides, and row 33 is the first below it, so a centring
  // error of one cell shows up.
  for (const Position at :
       {Position{1, 1}, Position{20, 12}, Position{101, 12}, Position{120, 40}, Position{60, 33}})
    EXPECT_EQ(big.At(at.x, at.y), surround) << at.x << "," << at.y;
  EXPECT_EQ(big.CursorX(), 22);
  EXPECT_EQ(big.CursorY(), 12);
  EXPECT_TRUE(big.Unknown().empty());
}

// Below 25 rows the rows without content go: row 1, then 25 and 24, then
// 4; the cursor on a row that is not shown is hidden.
TEST(PresenterLayout, ShortTerminalLeavesOutTheEmptyRows) {
  const std::vector<uint8_t> cells = FullPicture();
  ScreenPresenter presenter(ColourDepth::kSixteen, CursorCodes::kDecscusr, kPictureRows, 80, 24);
  for (const int rows : {24, 23, 22, 21}) {
    presenter.Resize(80, rows);
    // Each size gets a new, blank model, while the presenter is kept. The marks can appear only if
    // the Present after Resize sends them again.
    VtModel vt(80, rows);
    vt.Feed(presenter.Present(cells, {{2, 5}, CursorShape::kUnderline}));
    // Losing row 1 moves row 5 up to 4; at 21 rows, row 4 is gone as well.
    const int row_of_5 = rows == 21 ? 3 : 4;
    EXPECT_EQ(vt.At(1, row_of_5).glyph, U'A') << rows;
    EXPECT_EQ(vt.At(80, row_of_5).glyph, U'B') << rows;
    if (rows >= 23) {
      EXPECT_EQ(vt.At(40, 23).glyph, U'S') << "row 24 at " << rows;
    }
    EXPECT_EQ(vt.At(1, 1).pen, PenFor(0x1F, ColourDepth::kSixteen)) << "row 1 is gone at " << rows;
    EXPECT_EQ(vt.CursorY(), row_of_5) << rows;
    EXPECT_TRUE(vt.CursorVisible());
    vt.Feed(presenter.Present(cells, {{2, 1}, CursorShape::kUnderline}));
    EXPECT_FALSE(vt.CursorVisible()) << rows;
    EXPECT_TRUE(vt.Unknown().empty());
  }
}

TEST_F(PresenterTest, InvalidateAndNoticeBringTheWholePictureBack) {
  Present();
  vt_.Feed(presenter_.Notice({"Too small"}));
  // Nine characters in 80 columns leave 71 / 2 = 35 blanks before the T.
  EXPECT_EQ(vt_.At(36, 12).glyph, U'T');
  Present();
  ExpectShown();
  presenter_.Invalidate();
  // Clears the model without the presenter seeing it. The cells are unchanged, so without
  // Invalidate the next Present would send nothing and the screen would stay blank.
  vt_.Feed("\x1b[2J");
  Present();
  ExpectShown();
}

// A shadow (08h) and the other attributes a monochrome adapter does not
// show are blank there, not bold text.
TEST(PresenterMonochrome, WhatTheAdapterDidNotShowIsBlank) {
  std::vector<uint8_t> cells(80 * kDepth * 2, 0x07);
  const uint8_t attrs[] = {0x00, 0x08, 0x80, 0x88, 0x07, 0x0F, 0x70};
  for (int i = 0; i < 7; ++i) {
    cells[std::size_t(i) * 2] = 'A';
    cells[std::size_t(i) * 2 + 1] = attrs[i];
  }
  ScreenPresenter mono(ColourDepth::kNone, CursorCodes::kNone, kDepth, 80, kDepth);
  VtModel vt(80, kDepth);
  vt.Feed(mono.Present(cells, {{1, 1}, CursorShape::kHidden}));
  // These four attributes must give a default blank, with no trace of the A.
  for (int x = 1; x <= 4; ++x) EXPECT_EQ(vt.At(x, 1), test::VtCell{}) << "cell " << x;
  EXPECT_EQ(vt.At(5, 1), (test::VtCell{U'A', Pen{}}));
  EXPECT_EQ(vt.At(6, 1), (test::VtCell{U'A', Pen{.bold = true}}));
  EXPECT_EQ(vt.At(7, 1), (test::VtCell{U'A', Pen{.reverse = true}}));
}

// In an 8-bit set: é as its Latin-1 byte, lines inside the terminal's
// line-drawing set, entered and left only where the kind of glyph changes.
TEST(PresenterEightBit, LinesInTheLineDrawingSetEnteredOnlyWhereNeeded) {
  std::vector<uint8_t> cells(80 * kDepth * 2);
  for (std::size_t i = 0; i < cells.size(); i += 2) cells[i + 1] = 0x07;
  const LineDrawingSet xterm{"\x1b(0", "\x1b(B", "jjkkllmmqqxx"};
  // Maps each byte to the code point of the same number, as Latin-1 does, so é (E9h) goes out as
  // the single byte E9h.
  Charset::CodePoints latin1{};
  for (int byte = 0; byte < 256; ++byte) latin1[std::size_t(byte)] = char32_t(byte);
  ScreenPresenter presenter(ColourDepth::kSixteen, CursorCodes::kNone, kDepth, 80, kDepth,
                            GlyphTable::For(Charset::EightBit(latin1), xterm));
  presenter.Present(cells, {{1, 1}, CursorShape::kHidden});
  const uint8_t row[] = {0xC9, 0xCD, 0xCD, 0xBB, 0x82, 0xBA};  // ╔══╗é║
  // Index 80 * 4 + 10 is row 5, column 11.
  for (std::size_t i = 0; i < sizeof row; ++i) cells[(80 * 4 + 10 + i) * 2] = row[i];
  EXPECT_EQ(presenter.Present(cells, {{1, 1}, CursorShape::kHidden}),
            "\x1b[5;11H\x1b(0lqqk\x1b(B\xe9\x1b(0x");
  // A gap of plain cells is moved over, not sent again inside the set.
  cells[(80 * 4 + 17) * 2] = 'z';
  // The last line glyph left the cursor on column 17 with the drawing set still on; the z belongs
  // on column 18. The set is left only after the move, just before the z.
  EXPECT_EQ(presenter.Present(cells, {{1, 1}, CursorShape::kHidden}), "\x1b[C\x1b(Bz");
}

// Narrows each glyph to one char, so it suits ASCII text only.
std::string RowText(const VtModel& vt, int y, int columns) {
  std::string text;
  for (int x = 1; x <= columns; ++x) text += static_cast<char>(vt.At(x, y).glyph);
  return text;
}

TEST(PresenterNotice, FitsTheTerminalItIsShownOn) {
  const std::vector<std::string_view> notice = {"Please make the terminal", "at least 80 x 24",
                                                "(now 40 x 10)"};
  ScreenPresenter small(ColourDepth::kSixteen, CursorCodes::kNone, 24, 40, 10);
  VtModel vt(40, 10);
  vt.Feed(small.Notice(notice));
  // The first two parts would need 24 + 1 + 16 = 41 columns, one too many, so they stay apart. The
  // last two join to 30, with 5 blanks on each side. Two lines in 10 rows start at row 5.
  EXPECT_EQ(RowText(vt, 5, 40), "        Please make the terminal        ");
  EXPECT_EQ(RowText(vt, 6, 40), "     at least 80 x 24 (now 40 x 10)     ");
  EXPECT_TRUE(vt.Unknown().empty());
}

// Random edits over many frames: the model terminal always shows the cells.
TEST_F(PresenterTest, RandomEditsAlwaysEndInTheRightPicture) {
  for (ColourDepth depth : {ColourDepth::kSixteen, ColourDepth::kEight, ColourDepth::kNone}) {
    // ExpectShown reads colours_, so it has to change together with the presenter; both presenter
    // and model start afresh. The cells carry over from the previous depth.
    colours_ = depth;
    presenter_ = ScreenPresenter(depth, CursorCodes::kDecscusr, kDepth, 80, kDepth);
    vt_ = VtModel(80, kDepth);
    // The fixed seed lets a failure be repeated.
    std::mt19937 random(7);
    for (int frame = 0; frame < 60; ++frame) {
      const int edits = int(random() % 40);
      for (int i = 0; i < edits; ++i) {
        // All 256 character codes can occur. About three attributes in four are 1Fh, which mixes
        // runs of one colour with sudden changes.
        Put(int(random() % 80) + 1, int(random() % kDepth) + 1, uint8_t(random()),
            uint8_t(random() % 4 == 0 ? random() : 0x1F));
      }
      const CursorView cursor{{int(random() % 80) + 1, int(random() % kDepth) + 1},
                              CursorShape::kUnderline};
      Present(cursor);
      ExpectShown();
      // ExpectShown compares cells only, so the cursor is checked here.
      ASSERT_EQ(vt_.CursorX(), cursor.at.x);
      ASSERT_EQ(vt_.CursorY(), cursor.at.y);
    }
  }
}

}  // namespace
}  // namespace zv::terminal
