#include "runtime/terminal/screen_writer.h"

#include "runtime/cp437.h"

namespace runtime::terminal {

Sequences Sequences::Ansi() {
  Sequences s;
  s.move = [](int row, int column) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
  };
  s.home = "\x1b[H";
  s.showCursor = "\x1b[?25h";
  s.hideCursor = "\x1b[?25l";
  s.reset = "\x1b[m";
  s.foreground = [](int c) {
    return "\x1b[" + std::to_string(c < 8 ? 30 + c : 90 + c - 8) + "m";
  };
  s.background = [](int c) { return "\x1b[" + std::to_string(40 + c) + "m"; };
  s.bold = "\x1b[1m";
  s.blink = "\x1b[5m";
  s.reverse = "\x1b[7m";
  s.wrapsAtMargin = true;
  return s;
}

ScreenWriter::ScreenWriter(Sequences sequences, ColourDepth depth, bool utf8)
    : seq_(std::move(sequences)), depth_(depth), utf8_(utf8) {}

void ScreenWriter::AttributesReset() { look_ = Look{}; }

void ScreenWriter::DefaultColours() {
  if (!look_) return;
  look_->foreground = -1;
  look_->background = -1;
}

void ScreenWriter::ShowCursor(bool visible, std::string& out) const {
  out += visible ? seq_.showCursor : seq_.hideCursor;
}

void ScreenWriter::WindowSize(int rows, int columns) {
  atRightMargin_ = columns == kColumns;
  atBottomMargin_ = rows == kRows;
  row_ = column_ = wrapsTo_ = -1;
}

void ScreenWriter::Forget() {
  known_ = false;
  row_ = column_ = wrapsTo_ = -1;
  look_.reset();
}

void ScreenWriter::Reset(std::string& out) {
  out += seq_.reset;
  look_ = Look{};
}

namespace {

// A blank shows its background alone: any foreground serves. (A full block
// is no such case: a font may leave a line of its background showing.)
bool ShowsNoForeground(std::uint8_t code) { return code == 0 || code == ' ' || code == 255; }

// Two SGR sequences of ECMA-48's form as one ("\e[30m" and "\e[47m" as
// "\e[30;47m"); others one after the other.
void AppendSgr(std::string& out, std::string_view sgr) {
  const auto isSgr = [](std::string_view s) {
    return s.size() > 3 && s.substr(0, 2) == "\x1b[" && s.back() == 'm' &&
           s.find_first_not_of("0123456789;", 2) == s.size() - 1;
  };
  if (isSgr(sgr) && out.size() >= 3 && out.back() == 'm') {
    const std::size_t start = out.rfind("\x1b[");
    if (start != std::string::npos && isSgr(std::string_view(out).substr(start)) &&
        out.size() - start > 3) {
      out.back() = ';';
      out.append(sgr.substr(2));
      return;
    }
  }
  out.append(sgr);
}

}  // namespace

ScreenWriter::Look ScreenWriter::Needed(const Cell& cell, const Look* next) const {
  const Look look = LookOf(cell.attribute);
  if (look.blank || !look_ || look.reverse || look_->reverse) return look;
  if (!ShowsNoForeground(cell.code)) return look;
  // The colour the cell does not show stays as it is in force...
  Look keep = look;
  const auto take = [&](const Look& from) {
    keep.foreground = from.foreground;
    keep.bold = from.bold;
    keep.blink = from.blink;
  };
  take(*look_);
  if (keep == *look_ || next == nullptr) return keep;
  // ...unless a change is sent anyway: then it takes what a later cell of
  // the row needs, so that the later cell needs no change of its own.
  take(*next);
  return keep;
}

void ScreenWriter::SetLook(const Look& want, std::string& out) {
  Look have = look_.value_or(Look{});
  const std::size_t start = out.size();
  // An attribute turned off, or a state not known: all off, then on again.
  if (!look_ || (have.bold && !want.bold) || (have.blink && !want.blink) ||
      (have.reverse && !want.reverse)) {
    Reset(out);
    have = Look{};
  }
  std::string sgr;
  const auto add = [&](std::string_view s) {
    // Merged only with what this change sends, never with a glyph before it.
    if (out.size() == start) {
      out.append(s);
    } else {
      AppendSgr(out, s);
    }
  };
  if (want.bold && !have.bold) add(seq_.bold);
  if (want.blink && !have.blink) add(seq_.blink);
  if (want.reverse && !have.reverse) add(seq_.reverse);
  if (seq_.foreground && want.foreground >= 0 && want.foreground != have.foreground)
    add(seq_.foreground(want.foreground));
  if (seq_.background && want.background >= 0 && want.background != have.background)
    add(seq_.background(want.background));
  have = want;
  have.blank = false;
  look_ = have;
}

void ScreenWriter::Put(const Cell& cell, std::string& out, const Look* next) {
  Look look = Needed(cell, next);
  const bool blank = look.blank;
  look.blank = false;
  if (!look_ || !(*look_ == look)) SetLook(look, out);
  // Every code shows as its glyph, the control codes too: nothing of the
  // screen reaches the terminal as a control character.
  const char32_t glyph = blank ? U' ' : Cp437ToUnicode(cell.code);
  if (utf8_) {
    AppendUtf8(out, glyph);
  } else {
    AppendLocaleChar(out, glyph);
  }
  // At the right margin the cursor waits there; the next character goes to
  // the start of the next row on a terminal with automatic margins.
  if (++column_ >= kColumns) {
    wrapsTo_ = seq_.wrapsAtMargin && atRightMargin_ && row_ + 1 < kRows ? row_ + 1 : -1;
    row_ = column_ = -1;
  }
}

void ScreenWriter::Move(int row, int column, std::string& out) {
  if (row == row_ && column == column_) return;
  if (wrapsTo_ >= 0 && row == wrapsTo_ && column == 0) {
    // The next character wraps there by itself.
    wrapsTo_ = -1;
    row_ = row;
    column_ = column;
    return;
  }
  wrapsTo_ = -1;
  if (row_ >= 0 && row == row_ && column == 0) {
    out += '\r';
  } else if (row_ >= 0 && row == row_ + 1 && column == 0) {
    out += "\r\n";
  } else if (row == 0 && column == 0 && !seq_.home.empty()) {
    out += seq_.home;
  } else {
    out += seq_.move(row, column);
  }
  row_ = row;
  column_ = column;
}

void ScreenWriter::MoveTo(int row, int column, std::string& out) { Move(row - 1, column - 1, out); }

void ScreenWriter::Update(const Console::Grid& grid, int row, int column, std::string& out,
                          std::uint32_t rows) {
  for (int r = 0; r < kRows; ++r) {
    if (known_ && !(rows & (1u << r))) continue;
    const auto& want = grid[static_cast<std::size_t>(r)];
    auto& have = shown_[static_cast<std::size_t>(r)];
    for (int c = 0; c < kColumns; ++c) {
      const Cell& cell = want[static_cast<std::size_t>(c)];
      Cell& shown = have[static_cast<std::size_t>(c)];
      if (known_ && cell.code == shown.code && cell.attribute == shown.attribute) continue;
      if (row_ == r && column_ >= 0 && column_ < c && c - column_ <= 3) {
        // A short gap of unchanged cells in the colours in force costs less
        // written again than passed over by a cursor move.
        bool cheap = true;
        for (int g = column_; g < c && cheap; ++g) {
          const Cell& gap = have[static_cast<std::size_t>(g)];
          const Look look = Needed(gap, nullptr);
          cheap = gap.code < 0x80 && !look.blank && look_ && *look_ == look;
        }
        if (cheap)
          while (column_ < c) Put(have[static_cast<std::size_t>(column_)], out, nullptr);
      }
      Move(r, c, out);
      // The first later cell of the row that shows both its colours.
      std::optional<Look> next;
      for (int n = c + 1; n < kColumns && !next; ++n) {
        const Cell& later = want[static_cast<std::size_t>(n)];
        if (!ShowsNoForeground(later.code))
          next = LookOf(later.attribute);
      }
      const Look* hint = next ? &*next : nullptr;
      const bool last = r == kRows - 1 && c == kColumns - 1;
      if (last && seq_.lastCellScrolls && atRightMargin_ && atBottomMargin_) {
        // Written only where the margins can be turned off for it.
        if (!seq_.marginsOff.empty() && !seq_.marginsOn.empty()) {
          out += seq_.marginsOff;
          Put(cell, out, hint);
          out += seq_.marginsOn;
          row_ = column_ = -1;
        }
      } else {
        Put(cell, out, hint);
      }
      shown = cell;
    }
  }
  known_ = true;
  Move(row - 1, column - 1, out);
}

}  // namespace runtime::terminal
