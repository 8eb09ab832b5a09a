#pragma once
// A model of an xterm-like terminal, enough to know what its screen shows:
// the sequences the presenter sends (cursor moves, SGR, clear, cursor
// modes) and those a curses program sends (erases, insertions, scroll
// regions, the line-drawing set, autowrap). It answers the queries a
// terminal answers (cursor position, status, device attributes), so a
// benchmark can run real programs against it. Bytes may come cut anywhere:
// an unfinished sequence waits for the next Feed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/presenter/colours.h"

namespace zv::test {

using terminal::Pen;

struct VtCell {
  char32_t glyph = U' ';
  Pen pen;
  bool operator==(const VtCell&) const = default;
};

class VtModel {
 public:
  // Autowrap starts off, as the presenter's sessions keep it.
  VtModel(int columns, int rows);

  void Feed(std::string_view bytes);

  const VtCell& At(int x, int y) const { return cells_[Index(x, y)]; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int CursorX() const { return x_; }
  int CursorY() const { return y_; }
  bool CursorVisible() const { return visible_; }
  const Pen& CurrentPen() const { return pen_; }
  // Cursor keys send ESC O instead of ESC [ (DECCKM).
  bool ApplicationCursorKeys() const { return application_keys_; }
  // A terminal that speaks the keyboard protocol: answers CSI ? u with its
  // flags and keeps what CSI > n u pushes and CSI < u pops. Others take
  // those sequences as nothing.
  void SpeakKeyboardProtocol() { speaks_keyboard_protocol_ = true; }
  int KeyboardFlags() const { return keyboard_flags_.empty() ? 0 : keyboard_flags_.back(); }
  // A terminal that does not decode UTF-8 (an 8-bit set, a serial VT220):
  // each byte is a character of its own, so a UTF-8 "é" takes two columns.
  void TakeBytesAsCharacters() { decodes_utf8_ = false; }
  // Control sequences the model does not know, and raw control bytes.
  const std::vector<std::string>& Unknown() const { return unknown_; }
  std::string LastShapeCode() const { return shape_code_; }
  // What the terminal answered to the queries fed so far; taken once.
  std::string TakeReplies();

 private:
  struct Saved {
    int x = 1, y = 1;
    Pen pen;
    bool line_drawing = false;
  };

  // The byte stream (vt_model.cpp): each returns how many bytes it took,
  // 0 when the sequence is not complete yet.
  std::size_t Step(std::string_view bytes);
  std::size_t Escape(std::string_view bytes);
  std::size_t Csi(std::string_view bytes);
  std::size_t SkipString(std::string_view bytes);
  std::size_t Utf8(std::string_view bytes);
  void Control(unsigned char byte);
  void Print(char32_t glyph);
  void LineFeed();
  void ReverseIndex();
  void MoveTo(int x, int y);
  void SaveCursor();
  void RestoreCursor();

  // Control sequences (vt_csi.cpp).
  void Execute(std::string_view params, std::string_view middle, char final_byte,
               const std::string& whole);
  bool PrivateMode(int mode, bool on);
  bool Query(std::string_view params, char final_byte);
  void KeyboardProtocol(char lead, const std::vector<int>& n);
  bool Edit(const std::vector<int>& n, char final_byte);
  bool Move(const std::vector<int>& n, char final_byte);
  void Sgr(const std::vector<int>& codes);
  void EraseInDisplay(int how);
  void EraseInLine(int how);
  void Blank(int x1, int y1, int x2, int y2);
  void ScrollUp(int top, int bottom, int lines);
  void ScrollDown(int top, int bottom, int lines);
  void ShiftRow(int from_x, int count);
  VtCell Blank() const;
  std::size_t Index(int x, int y) const { return std::size_t((y - 1) * columns_ + (x - 1)); }

  int columns_, rows_;
  std::vector<VtCell> cells_;
  int x_ = 1, y_ = 1;
  Pen pen_;
  bool visible_ = true;
  bool autowrap_ = false;
  bool wrap_pending_ = false;
  bool insert_mode_ = false;
  bool application_keys_ = false;
  bool speaks_keyboard_protocol_ = false;
  bool decodes_utf8_ = true;
  std::vector<int> keyboard_flags_;  // the protocol's stack of flags
  bool line_drawing_ = false;
  int top_ = 1, bottom_;
  char32_t last_glyph_ = U' ';
  Saved saved_;
  std::string pending_;
  std::string replies_;
  std::string shape_code_;
  std::vector<std::string> unknown_;
};

}  // namespace zv::test
